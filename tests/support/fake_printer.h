#pragma once
// A print service that keeps every job it is given: the texts of each page
// with their place and font, or the rich-text document printed. It can be
// told to refuse to start or to fail at a given call, as a jammed or
// unplugged printer does.
#include "platform/services/print_service.h"

#include <QList>
#include <QString>
#include <memory>

namespace testing_support {

struct PrintedText {
    double x = 0;
    double y = 0;
    QString text;
    QString fontName;
    double size = 0;
    bool bold = false;
    bool italic = false;
};

struct PrintedPage {
    platform::PageSetup setup;
    QList<PrintedText> texts;
    // The texts of the page, one line each, in the order printed.
    QStringList lines() const;
};

struct PrintedJob {
    platform::PrintSettings settings;
    QList<PrintedPage> pages;
    QString documentText; // a rich-text document, as plain text
    QString documentHtml;
    bool finished = false;
    bool aborted = false;
};

class FakePrintService : public platform::PrintService {
public:
    // Every job started, in order (aborted ones too).
    const QList<std::shared_ptr<PrintedJob>>& jobs() const { return m_jobs; }
    // Jobs that reached the printer.
    QList<PrintedJob> printed() const;
    void setPrinters(const QStringList& names, const QString& defaultName);
    // The next job cannot start.
    void refuseNextJob() { m_refuse = true; }
    // The n-th page, text or end of document from now (1 = the next) fails.
    void failAtCall(int n) { m_failAt = n; }

    QStringList printerNames() override { return m_names; }
    QString defaultPrinterName() override { return m_default; }
    std::unique_ptr<platform::PrintJob> startJob(const platform::PrintSettings& settings, QString* error) override;

    bool nextCallFails();

private:
    QList<std::shared_ptr<PrintedJob>> m_jobs;
    QStringList m_names;
    QString m_default;
    bool m_refuse = false;
    int m_failAt = 0;
};

} // namespace testing_support
