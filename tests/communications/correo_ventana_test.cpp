// The mail window over a category's contacts: the candidates that may be
// mailed, picking recipients, the subject check and the send with its
// mailing mark, the inbox from the mail store, and the body saved to and
// opened from files.
#include "comm_fixture.h"
#include "communications/FrmSysMail.h"
#include "platform/services/printer.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/listview.h"
#include "platform/widgets/richtextbox.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

// Fixture that seeds four contacts into DContactos before each test, so each case can tell a
// mailable record from a refused one; the window itself is the single shared FrmSysMail()
// instance.
class VentanaCorreo : public CommTest {
protected:
    void SetUp() override
    {
        CommTest::SetUp();
        db::Database db = base();
        // Columns are ident, surname, name, AGE_CHKMAIL and address: only -1 with an address of at
        // least three characters becomes a candidate, so Ana and Eva are listed while Luis (0) and
        // Sol ("ab") are not.
        const char* filas[][5] = {
            {"ID00001", "GÓMEZ", "Ana", "-1", "ana@correo.com"},
            {"ID00002", "PÉREZ", "Luis", "0", "luis@correo.com"}, // not to be mailed
            {"ID00003", "ÁLVAREZ", "Eva", "-1", "e@x"},           // three characters: a candidate
            {"ID00004", "RUIZ", "Sol", "-1", "ab"},               // too short
        };
        for (const auto& f : filas)
            db.execute(QStringLiteral("INSERT INTO DContactos (AGE_IDENT, AGE_APELLIDO, AGE_NOMBRE, AGE_CHKMAIL, "
                                      "AGE_EMAIL_PART, AGE_ENVIOS) VALUES ('%1', '%2', '%3', %4, '%5', 'X')")
                           .arg(QString::fromUtf8(f[0]), QString::fromUtf8(f[1]), QString::fromUtf8(f[2]),
                                QString::fromUtf8(f[3]), QString::fromUtf8(f[4])));
        db.close();
    }
    // Mode 0 lists the category's candidates; mode 1 addresses only the record whose ident is
    // codigo. The subject passed here is the one TxtSubject shows and gets back after a send.
    FrmSysMailForm& abrir(int modo = 0, const QString& codigo = QString())
    {
        MDITalven().Show();
        AbrirCorreo(nullptr, &FrmSysMail(), modo, QStringLiteral("GENERAL"), codigo, QStringLiteral("Hola Amigos....!!! "),
                    QStringLiteral("Hola Amigos....!!! "), db::Database(), db::Recordset(), QStringLiteral("DContactos"),
                    1, 0, 1, 2, 16, 4, 24, 0, 0, 0);
        FrmSysMailForm& f = FrmSysMail();
        // Waits up to two seconds for the window to become active, then drains events so the grids
        // are filled before any assertion reads them.
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.window(), 2000));
        QCoreApplication::processEvents();
        return f;
    }
    template <class T>
    T* de(const QString& nombre)
    {
        return platform::control<T>(FrmSysMail(), nombre);
    }
    platform::FlexGrid* grilla(int i) { return de<platform::FlexGrid>(QStringLiteral("FlxGrd%1").arg(i)); }
    QString destinos() { return de<QPlainTextEdit>(QStringLiteral("TxtDesti"))->toPlainText(); }
    QString cuenta(int i) { return de<QLabel>(QStringLiteral("LblDest(%1)").arg(i))->text(); }
    // Picking is the grid double-click on the chosen row: it appends the address to TxtDesti with
    // ';', adds a row to grid 1 and raises the LblDest(1) count, with no check for duplicates.
    void elegir(int fila)
    {
        grilla(0)->setRow(fila);
        FrmSysMail().FlxGrd0_DblClick();
    }
    // Rows are read in ident order, so index 0 is ID00001 and index 3 is ID00004.
    QStringList envios()
    {
        db::Database db = base();
        db::Recordset rs = db.openRecordset(QStringLiteral("Select * From DContactos ORDER BY AGE_IDENT"));
        QStringList v;
        for (; !rs.Eof(); rs.MoveNext())
            v << rs.Fields(QStringLiteral("AGE_ENVIOS")).Value().toString();
        rs.Close();
        db.close();
        return v;
    }
    void TearDown() override
    {
        // The catalog test sets LK_Catalog before opening, and the form instance is shared, so it
        // is cleared here to keep it out of later tests.
        FrmSysMail().LK_Catalog = false;
        CommTest::TearDown();
    }
};

TEST_F(VentanaCorreo, CandidatesAreTheRecordsThatMayBeMailedAndPicksCollectTheirAddresses)
{
    FrmSysMailForm& f = abrir();
    EXPECT_EQ(f.Caption(), "Correo Electronico.");
    platform::FlexGrid* g = grilla(0);
    // Three rows are the header plus Ana and Eva; column 0 joins surname and name, column 1 holds
    // the address, column 2 the ident.
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(1, 0), "GÓMEZ, Ana");
    EXPECT_EQ(g->TextMatrix(2, 1), "e@x");
    EXPECT_EQ(g->TextMatrix(2, 2), "ID00003");
    EXPECT_EQ(cuenta(0), "2");
    EXPECT_EQ(cuenta(1), "0");
    EXPECT_EQ(de<QLineEdit>(QStringLiteral("TxtSubject"))->text(), "Hola Amigos....!!! ");

    // Row 1 picked twice gives Ana twice: three picks, so grid 1 has the header plus three rows
    // and LblDest(1) reads 3.
    elegir(1);
    elegir(1);
    elegir(2);
    EXPECT_EQ(destinos(), "ana@correo.com;ana@correo.com;e@x");
    EXPECT_EQ(grilla(1)->Rows(), 4);
    EXPECT_EQ(grilla(1)->TextMatrix(3, 2), "ID00003");
    EXPECT_EQ(cuenta(1), "3");

    // Cancel empties the picks and refills the candidate grid.
    f.CmdCancel_Click();
    EXPECT_TRUE(destinos().isEmpty());
    EXPECT_EQ(grilla(1)->Rows(), 1);
    EXPECT_EQ(grilla(0)->Rows(), 3) << "the candidates come back";
}

TEST_F(VentanaCorreo, AnEmptySubjectStopsTheSendAndASendGoesToEveryPick)
{
    FrmSysMailForm& f = abrir();
    elegir(1);
    elegir(2);
    de<QLineEdit>(QStringLiteral("TxtSubject"))->clear();
    // The OK queued here answers the empty-subject error box; no mail is handed to the desktop.
    fakes.dialogs.answer(platform::vbOK);
    f.EnviarCorreo();
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(fakes.dialogs.messages()[0].text, "ERROR:  Este envio no tiene asunto..");
    EXPECT_EQ(fakes.dialogs.messages()[0].title, "Error de Datos..");
    EXPECT_EQ(fakes.desktop.count(QStringLiteral("mail")), 0);

    de<QLineEdit>(QStringLiteral("TxtSubject"))->setText(QStringLiteral("Reunion"));
    de<platform::RichTextBox>(QStringLiteral("RTFMail"))->setText(QStringLiteral("Nos vemos el lunes"));
    // The second send option makes tipoEnvio 3, which puts every pick in bcc rather than in to.
    de<QRadioButton>(QStringLiteral("OptEnvio(1)"))->click();
    EXPECT_EQ(f.tipoEnvio(), 3);
    f.EnviarCorreo();
    ASSERT_EQ(fakes.desktop.count(QStringLiteral("mail")), 1);
    const platform::MailDraft& d = fakes.desktop.calls().last().mail;
    EXPECT_EQ(d.bcc, (QStringList{"ana@correo.com", "e@x"}));
    EXPECT_EQ(d.subject, "Reunion");
    EXPECT_EQ(d.body, "Nos vemos el lunes");
    EXPECT_TRUE(d.attachments.isEmpty());
    // After the send the subject comes back, the picks stay.
    EXPECT_EQ(de<QLineEdit>(QStringLiteral("TxtSubject"))->text(), "Hola Amigos....!!! ");
    EXPECT_EQ(destinos(), "ana@correo.com;e@x");
    EXPECT_EQ(envios(), (QStringList{"X", "X", "X", "X"})) << "no mark outside catalog mode";
}

TEST_F(VentanaCorreo, CatalogModeMarksTheMailingOnEachRecipient)
{
    FrmSysMail().LK_Catalog = true;
    FrmSysMailForm& f = abrir();
    elegir(2);
    f.EnviarCorreo();
    // Only the picked record, ID00003, is third in ident order and gets a space appended to its
    // mark.
    EXPECT_EQ(envios(), (QStringList{"X", "X", "X ", "X"}));
}

TEST_F(VentanaCorreo, TheOneRecordModeAddressesThatRecordEvenWithoutAMatch)
{
    // One-record mode addresses ID00002 even though its AGE_CHKMAIL is 0; an ident with no row
    // leaves the addresses empty but still counts one.
    abrir(1, QStringLiteral("ID00002"));
    EXPECT_EQ(destinos(), "luis@correo.com");
    EXPECT_EQ(cuenta(1), "1");
    // Unloaded first so the second open runs with the new ident.
    FrmSysMail().Unload();
    abrir(1, QStringLiteral("ID09999"));
    EXPECT_TRUE(destinos().isEmpty());
    EXPECT_EQ(cuenta(1), "1");
}

TEST_F(VentanaCorreo, TheInboxListsEveryMessageAndShowsTheLast)
{
    platform::InboxMessage leido;
    leido.subject = QStringLiteral("Saludos desde Córdoba");
    leido.senderAddress = QStringLiteral("eva@x.org");
    leido.text = QStringLiteral("Hola\r\nEva");
    leido.read = true;
    leido.received = QDateTime(QDate(2024, 3, 1), QTime(9, 30));
    // The copy shares sender, text and date with the first message and differs in id, subject,
    // read state and one attachment.
    platform::InboxMessage adjunto = leido;
    adjunto.id = QStringLiteral("2");
    adjunto.subject = QStringLiteral("Factura");
    adjunto.read = false;
    adjunto.attachments << platform::InboxAttachment{QStringLiteral("factura.pdf"), QByteArray("%PDF")};
    fakes.mail.messages = {leido, adjunto};
    FrmSysMailForm& f = abrir();
    f.VerMsgEntrantes();
    auto* lista = de<platform::ListView>(QStringLiteral("LstVwMail"));
    ASSERT_EQ(lista->ListCount(), 2);
    // Item keys count from a0 while list positions count from 1; the date column is year/month/day
    // hours:minutes.
    EXPECT_EQ(lista->ItemKey(1), "a0");
    EXPECT_EQ(lista->ItemKey(2), "a1");
    EXPECT_EQ(lista->SubItem(1, 1), "Saludos desde Córdoba");
    EXPECT_EQ(lista->SubItem(1, 2), "eva@x.org");
    EXPECT_EQ(lista->SubItem(1, 3), "2024/03/01 09:30");
    EXPECT_EQ(de<platform::StatusBar>(QStringLiteral("StBar"))->PanelText(1), "Bandeja de Entrada: Hay 2 Mensajes. ");
    // After listing, the last message is the one shown, with its attachment path in TxtAttach.
    EXPECT_EQ(de<QLineEdit>(QStringLiteral("TxtSubject"))->text(), "Factura");
    EXPECT_TRUE(de<QLineEdit>(QStringLiteral("TxtAttach"))->text().endsWith(QStringLiteral("factura.pdf")));
    EXPECT_TRUE(f.bandejaVista());

    f.LstVwMail_ItemClick(1);
    EXPECT_EQ(de<QLineEdit>(QStringLiteral("TxtSubject"))->text(), "Saludos desde Córdoba");
    // The body's CRLF becomes a single newline, and a trailing newline follows the text.
    EXPECT_EQ(de<platform::RichTextBox>(QStringLiteral("RTFMail"))->Text(), "Hola\nEva\n");

    // The reply goes to the sender and the picks.
    f.ResponderCorreo();
    // With no picks, the reply's recipients are only the sender's address.
    EXPECT_EQ(fakes.desktop.calls().last().mail.to, QStringList{"eva@x.org"});
}

TEST_F(VentanaCorreo, TheBodyIsSavedAsRichTextAndOpenedAgain)
{
    FrmSysMailForm& f = abrir();
    // The body's file name starts as "Correo" and is proposed in the eMail folder under carpeta().
    EXPECT_EQ(f.archivoCuerpo(), "Correo");
    auto* cuerpo = de<platform::RichTextBox>(QStringLiteral("RTFMail"));
    cuerpo->setText(QStringLiteral("Texto del correo"));
    const QString ruta = carpeta() + QStringLiteral("eMail/correo.txt");
    fakes.dialogs.chooseFile(ruta);
    f.GrabarCuerpo(f.archivoCuerpo());
    EXPECT_EQ(fakes.dialogs.fileRequests()[0].fileName, "Correo");
    EXPECT_EQ(fakes.dialogs.fileRequests()[0].initialDir, carpeta() + QStringLiteral("eMail/"));
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    // The file holds rich text whatever its extension.
    EXPECT_TRUE(archivo.readAll().startsWith("{\\rtf"));
    archivo.close();

    cuerpo->setText(QString());
    fakes.dialogs.chooseFile(ruta);
    f.AbrirCuerpo();
    EXPECT_EQ(cuerpo->Text(), "Texto del correo");
    // After opening, the opened path becomes the body's file name.
    EXPECT_EQ(f.archivoCuerpo(), ruta);

    // At exit a changed body that cannot be written keeps the window open.
    cuerpo->setText(QStringLiteral("Texto cambiado"));
    // A path in a folder that does not exist makes the save fail; the OK answers its error box,
    // and the window stays loaded with the changed text.
    fakes.dialogs.chooseFile(carpeta() + QStringLiteral("no/hay/carpeta.rtf"));
    fakes.dialogs.answer(platform::vbOK);
    f.CmdSalir_Click();
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_EQ(cuerpo->Text(), "Texto cambiado");
    EXPECT_EQ(fakes.dialogs.messages().size(), 1);
    // A cancelled save lets it go.
    fakes.dialogs.cancelNextDialog();
    f.CmdSalir_Click();
    EXPECT_FALSE(f.IsLoaded());
}

// The body printed is a document of its own name, however the shared
// printer was left by the print before (the labels of a list).
TEST_F(VentanaCorreo, ThePrintedBodyIsADocumentOfItsOwnName)
{
    FrmSysMailForm& f = abrir();
    de<platform::RichTextBox>(QStringLiteral("RTFMail"))->setText(QStringLiteral("Texto del correo"));
    // A document name left on the shared printer by another print, to show that printing the body
    // sets its own.
    platform::printer().setDocumentName(QStringLiteral("Etiquetas de Contactos"));
    // Toolbar button 5 prints the body.
    f.TBMail_ButtonClick(5);
    const auto impresos = fakes.printers.printed();
    ASSERT_EQ(impresos.size(), 1);
    EXPECT_EQ(impresos.first().settings.documentName, QStringLiteral("Cuerpo del Mensaje"));
    EXPECT_EQ(impresos.first().documentText.trimmed(), QStringLiteral("Texto del correo"));
}
