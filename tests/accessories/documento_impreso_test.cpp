// What the memo and the manual print is a document of its own name, however
// the shared printer was left by the print before (the labels of a list):
// the name the printer is given, and the real PDF's file name and title.
#include "accesorios_fixture.h"

#include "accessories/FrmHelp.h"
#include "platform/forms/controls.h"
#include "platform/services/printer.h"
#include "platform/services/services.h"
#include "support/external_tool.h"

#include <QPushButton>
#include <QRegularExpression>
#include <functional>

namespace {

class DocumentoImpreso : public AccesoriosFixture {
protected:
    void SetUp() override
    {
        AccesoriosFixture::SetUp();
        GL_ArchivoMemo = carpeta() + "Memos/Memo.rtf";
    }
    void TearDown() override
    {
        if (previo_)
            platform::setPrintService(previo_);
        AccesoriosFixture::TearDown();
    }
    // The print before left the shared printer named after its document.
    static void etiquetasImpresasAntes() { platform::printer().setDocumentName(QStringLiteral("Etiquetas de Contactos")); }

    platform::SystemPrintService real_;
    platform::PrintService* previo_ = nullptr;
};

void imprimirMemo()
{
    FrmLibMemoForm& m = FrmLibMemo();
    m.Show();
    m.TBar_ButtonClick(5);
}

void imprimirManual()
{
    FrmHelpForm& f = FrmHelp();
    f.Show();
    platform::control<QPushButton>(f, "CmdPrint")->click();
}

TEST_F(DocumentoImpreso, EachPrintNamesItsOwnDocument)
{
    const struct {
        const char* ventana;
        std::function<void()> imprimir;
        const char* documento;
    } casos[] = {
        {"memo", imprimirMemo, "Memo - Memo"},
        {"manual", imprimirManual, "Manual en pantalla para TALVEN-H"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ventana);
        etiquetasImpresasAntes();
        const int antes = int(fakes.printers.printed().size());
        c.imprimir();
        const auto impresos = fakes.printers.printed();
        ASSERT_EQ(impresos.size(), antes + 1);
        EXPECT_EQ(impresos.last().settings.documentName, QLatin1String(c.documento));
    }

    // A memo opened from another file is printed under that file's name.
    const QString recetas = carpeta() + "Memos/recetas.rtf";
    escribir(recetas, "{\\rtf1\\ansi Pan de campo\\par}");
    fakes.dialogs.chooseFile(recetas);
    FrmLibMemo().AbrirArchivoMemo();
    FrmLibMemo().TBar_ButtonClick(5);
    EXPECT_EQ(fakes.printers.printed().last().settings.documentName, QStringLiteral("Memo - recetas"));
}

// On a machine without a printer the memo is a PDF of its own: its file
// in the scratch folder and its title are the memo's, and it holds the memo.
TEST_F(DocumentoImpreso, TheMemosPdfIsNamedAndTitledAfterTheMemo)
{
    previo_ = platform::setPrintService(&real_);
    platform::printer().setPrintToFile(true);
    etiquetasImpresasAntes();
    imprimirMemo();
    ASSERT_FALSE(fakes.desktop.calls().isEmpty());
    const QString pdf = fakes.desktop.calls().last().args.value(0);
    EXPECT_TRUE(pdf.endsWith(QStringLiteral("/Temp/Memo - Memo.pdf"))) << pdf.toStdString();
    const auto info = testing_support::runTool(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.started) << "pdfinfo is missing: run scripts/install-deps";
    EXPECT_TRUE(QString::fromUtf8(info.out).contains(QRegularExpression(QStringLiteral("Title: +Memo - Memo\n"))))
        << info.out.toStdString();
    const QString primera = FrmLibMemo().texto()->Text().section(QLatin1Char('\n'), 0, 0).simplified();
    ASSERT_FALSE(primera.isEmpty());
    EXPECT_TRUE(testing_support::pdfPages(pdf).value(0).simplified().contains(primera)) << primera.toStdString();
}

} // namespace
