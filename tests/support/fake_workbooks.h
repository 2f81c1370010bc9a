#pragma once
// A workbook writer that keeps a copy of every workbook the program shows,
// with the path it would have gone to; it can be told to fail, as a full
// disk does.
#include "platform/services/workbook.h"

#include <QList>
#include <QString>

namespace testing_support {

struct WrittenWorkbook {
    platform::Workbook book;
    QString path;
};

class FakeWorkbookWriter : public platform::WorkbookWriter {
public:
    const QList<WrittenWorkbook>& written() const { return m_written; }
    void setFailing(bool on) { m_failing = on; }

    bool write(const platform::Workbook& book, const QString& path, QString* error) override
    {
        if (m_failing) {
            if (error)
                *error = QStringLiteral("disk full");
            return false;
        }
        m_written.push_back({book, path});
        return true;
    }

private:
    QList<WrittenWorkbook> m_written;
    bool m_failing = false;
};

} // namespace testing_support
