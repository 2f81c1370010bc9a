// A restore refused because another window of the program would not close
// (a memo whose save failed): the message names that window, not a missing
// file, and the live database stays as it was.
#include "accessories/FrmCopiaBase.h"
#include "accessories/accessories_wiring.h"
#include "frame/frame_hooks.h"
#include "platform/db/path_resolver.h"
#include "platform/forms/controls.h"
#include "platform/services/messagebox.h"
#include "shared/globales.h"
#include "support/fake_services.h"
#include "support/program_folder_fixture.h"

#include <QCryptographicHash>
#include <QFile>
#include <QPushButton>
#include <QTest>

namespace {

QByteArray suma(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

// A window that will not close, as the memo editor when its save failed.
class MemoTrabado : public platform::Form {
public:
    MemoTrabado() : platform::Form(QStringLiteral("FrmMemoPrueba")) { setCaption(QStringLiteral("Memo - Notas.rtf")); }
    bool trabado = true;

protected:
    void Form_QueryUnload(int& cancel, int) override { cancel = trabado ? 1 : 0; }
};

class RecuperarConVentana : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        clearFrameProcedures();
        registerAccessoriesProcedures();
        GL_Categoria = QStringLiteral("GENERAL");
        fakes.dialogs.acceptInformationBoxes(true);
    }
    void TearDown() override
    {
        if (FrmCopiaBase().IsLoaded())
            FrmCopiaBase().Unload();
        clearFrameProcedures();
        ProgramFolderFixture::TearDown();
    }
    testing_support::FakeServices fakes;
};

TEST_F(RecuperarConVentana, TheMessageNamesTheWindowThatStayedOpen)
{
    const QString categoria = db::resolveCaseInsensitive(carpeta() + QStringLiteral("Ids/GENERAL.mdb"));
    const QString principal = db::resolveCaseInsensitive(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"));
    const QByteArray antesCategoria = suma(categoria), antesPrincipal = suma(principal);
    MemoTrabado memo;
    memo.Show();
    FrmCopiaBaseForm& f = FrmCopiaBase();
    f.Show();
    auto* recuperar = platform::control<QPushButton>(f, QStringLiteral("CmdRecuperar"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return recuperar->text() != "&Recuperar"; }, 3000));
    ASSERT_TRUE(memo.IsLoaded()); // it refused the backup window's closing

    fakes.dialogs.answer(platform::vbYes);
    fakes.dialogs.chooseFile(carpeta() + QStringLiteral("GENERAL-copia.mdb"));
    f.CmdRecuperar_Click();
    const auto& m = fakes.dialogs.messages().last();
    EXPECT_EQ(m.text, "ERROR: No es posible realizar la Recuperación de esta base...\r\n"
                      "La ventana \"Memo - Notas.rtf\" sigue abierta y no pudo cerrarse; ciérrela y vuelva a intentar.\r\n"
                      "No se reemplazó nada; la base actual quedó como estaba.");
    EXPECT_EQ(m.title, "Error al Recuperar una Categoría ....");
    EXPECT_EQ(m.style, 16);
    // The sequence stopped there: no question about the main database.
    EXPECT_EQ(fakes.dialogs.messages().size(), 2);
    EXPECT_TRUE(platform::control<QPushButton>(f, QStringLiteral("CmdSalir"))->isEnabled());
    EXPECT_TRUE(recuperar->isEnabled());
    EXPECT_EQ(suma(categoria), antesCategoria);
    EXPECT_EQ(suma(principal), antesPrincipal);
    f.Unload();
    memo.trabado = false;
    memo.Unload();
}

} // namespace
