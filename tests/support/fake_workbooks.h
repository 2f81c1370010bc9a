/*
 * Each Output copies only the book's names when it is made, then takes cells range by range as
 * writeRows hands them over. Finish adds column widths and sheet-wide wrap from the final book and
 * appends the copy to the writer's list, unless failing is set. Begin never fails.
 */
#pragma once
// A workbook writer that keeps a copy of every workbook the program shows,
// with the path it would have gone to, put together from the rows handed
// over as the real writer receives them; it can be told to fail, as a full
// disk does.
#include "platform/services/workbook.h"

#include <QList>
#include <QString>
#include <memory>

namespace testing_support {

struct WrittenWorkbook {
    platform::Workbook book;
    QString path;
};

class FakeWorkbookWriter : public platform::WorkbookWriter {
public:
    const QList<WrittenWorkbook>& written() const { return m_written; }
    void setFailing(bool on) { m_failing = on; }

    // The error is never filled here; the only failure this fake produces comes at finish.
    std::unique_ptr<platform::WorkbookOutput> begin(const platform::Workbook& book, QString* error) override
    {
        Q_UNUSED(error);
        return std::make_unique<Output>(*this, book);
    }

private:
    class Output : public platform::WorkbookOutput {
    public:
        Output(FakeWorkbookWriter& writer, const platform::Workbook& book) : m_writer(writer)
        {
            // No cells are copied yet; they arrive through writeRows.
            m_book.Name = book.Name;
            m_book.TemplatePath = book.TemplatePath;
            for (const platform::Worksheet& sheet : book.sheets) {
                m_book.sheets.append(platform::Worksheet{});
                m_book.sheets.last().Name = sheet.Name;
            }
        }
        bool writeRows(int index, const platform::Worksheet& sheet, int row, QString* error) override
        {
            Q_UNUSED(error);
            platform::Worksheet& copy = m_book.Worksheets(index);
            copy.setWrapText(sheet.WrapText());
            // `row` is an exclusive end, and rows below the last recorded end are skipped. For
            // example, calls with row 11 and then 21 copy rows 1 to 10 and then 11 to 20, with the
            // start defaulting to row 1.
            for (auto it = sheet.cells().begin(); it != sheet.cells().end() && it.key().first < row; ++it) {
                if (it.key().first < m_handedOver.value(index, 1))
                    continue;
                platform::CellRef cell = copy.Cells(it.key().first, it.key().second);
                const platform::SheetCell& c = it.value();
                cell.setValue(c.value);
                cell.setBold(c.bold);
                // A font size of zero or less leaves the copied cell's size untouched.
                if (c.fontSize > 0)
                    cell.setFontSize(c.fontSize);
                cell.setFontColor(c.fontColor);
                cell.setHorizontalAlignment(c.horizontalAlignment);
                cell.setVerticalAlignment(c.verticalAlignment);
                if (c.wrapText)
                    cell.setWrapText(*c.wrapText);
            }
            // Records this call's exclusive end so the next call for the same sheet starts there.
            m_handedOver[index] = row;
            return true;
        }
        bool finish(const platform::Workbook& book, const QString& path, QString* error) override
        {
            // Rows handed over earlier were still copied, but with failing set nothing is added to
            // the written list.
            if (m_writer.m_failing) {
                if (error)
                    *error = QStringLiteral("disk full");
                return false;
            }
            // Sheets of the final book are matched to the copy by position, and any beyond the
            // shorter count are left alone.
            for (int i = 0; i < book.sheets.size() && i < m_book.sheets.size(); ++i) {
                const QMap<int, double>& widths = book.sheets[i].columnWidths();
                for (auto it = widths.begin(); it != widths.end(); ++it)
                    m_book.sheets[i].setColumnWidth(it.key(), it.value());
                m_book.sheets[i].setWrapText(book.sheets[i].WrapText());
            }
            m_writer.m_written.push_back({m_book, path});
            return true;
        }

    private:
        FakeWorkbookWriter& m_writer;
        platform::Workbook m_book;
        QMap<int, int> m_handedOver;
    };

    QList<WrittenWorkbook> m_written;
    bool m_failing = false;
};

} // namespace testing_support
