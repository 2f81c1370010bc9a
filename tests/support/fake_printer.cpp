/*
 * Each started job gets a PrintedJob record shared by the service's list and the FakePrintJob, so
 * the record outlives the job object and the test can read it after the program drops the job.
 * Every page, text, document and finish call first asks the service whether the failAtCall
 * countdown has reached it; the counter lives in the service and so runs on across jobs. printed()
 * returns copies of the records that finished and were not aborted.
 */
#include "support/fake_printer.h"

#include <QTextDocument>

namespace testing_support {
namespace {

class FakePrintJob : public platform::PrintJob {
public:
    FakePrintJob(FakePrintService& service, std::shared_ptr<PrintedJob> record)
        : m_service(service), m_record(std::move(record))
    {
    }

    bool beginPage(const platform::PageSetup& setup) override
    {
        if (m_service.nextCallFails())
            return fail();
        m_record->pages.push_back({setup, {}});
        return true;
    }

    bool drawText(double x, double y, const QFont& font, const QString& text) override
    {
        // Text before any beginPage fails like a jam, since there is no page to hold it.
        if (m_service.nextCallFails() || m_record->pages.isEmpty())
            return fail();
        m_record->pages.last().texts.push_back({x, y, text, font.family(), font.pointSizeF(), font.bold(), font.italic()});
        return true;
    }

    bool printDocument(const QTextDocument& doc, const platform::PageSetup& setup) override
    {
        // One printDocument call is one step of the countdown; it stores a single page with the
        // setup and no texts, and marks the job finished by itself.
        if (m_service.nextCallFails())
            return fail();
        m_record->pages.push_back({setup, {}});
        m_record->documentText = doc.toPlainText();
        m_record->documentHtml = doc.toHtml();
        m_record->finished = true;
        return true;
    }

    bool finish() override
    {
        if (m_service.nextCallFails())
            return fail();
        m_record->finished = true;
        return true;
    }

    // abort never fails and takes no step of the countdown; a finished job aborted afterwards is
    // left out of printed().
    void abort() override { m_record->aborted = true; }
    QString errorText() const override { return m_error; }

private:
    bool fail()
    {
        // The error text stays set after a later call succeeds.
        m_error = QStringLiteral("paper jam");
        return false;
    }

    FakePrintService& m_service;
    std::shared_ptr<PrintedJob> m_record;
    QString m_error;
};

} // namespace

QStringList PrintedPage::lines() const
{
    QStringList out;
    for (const PrintedText& t : texts)
        out << t.text;
    return out;
}

QList<PrintedJob> FakePrintService::printed() const
{
    QList<PrintedJob> out;
    for (const auto& job : m_jobs)
        if (job->finished && !job->aborted)
            out << *job;
    return out;
}

void FakePrintService::setPrinters(const QStringList& names, const QString& defaultName)
{
    m_names = names;
    m_default = defaultName;
}

// failAtCall(2) lets the next call pass (2 to 1) and fails the one after (1 to 0); from 0 the
// counter stays off, so only one call fails.
bool FakePrintService::nextCallFails()
{
    if (m_failAt <= 0)
        return false;
    return --m_failAt == 0;
}

std::unique_ptr<platform::PrintJob> FakePrintService::startJob(const platform::PrintSettings& settings, QString* error)
{
    // A refusal is spent by one startJob call, and no record is kept for the refused job.
    if (m_refuse) {
        m_refuse = false;
        if (error)
            *error = QStringLiteral("printer offline");
        return nullptr;
    }
    auto record = std::make_shared<PrintedJob>();
    record->settings = settings;
    m_jobs.push_back(record);
    return std::make_unique<FakePrintJob>(*this, record);
}

} // namespace testing_support
