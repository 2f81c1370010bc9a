// Sticky notes: numbering and placement across a run, the note's text and
// format, saving and opening files, and the minimise rule.
#include "accessories/FrmTaco.h"
#include "comm_fixture.h"
#include "platform/twips.h"
#include "platform/widgets/richtextbox.h"

#include <QFile>

class Notas : public CommTest {
protected:
    // The notes open now, oldest first.
    static QList<FrmTacoForm*> notas()
    {
        QList<FrmTacoForm*> lista;
        for (int i = 0; i < platform::Forms.Count(); ++i)
            if (auto* n = qobject_cast<FrmTacoForm*>(platform::Forms(i)))
                lista << n;
        return lista;
    }
    static FrmTacoForm* ultima() { return notas().isEmpty() ? nullptr : notas().last(); }
    static void cerrar(FrmTacoForm* nota)
    {
        nota->Unload(platform::vbFormControlMenu);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString leer(const QString& ruta)
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
};

TEST_F(Notas, NotesAreNumberedInTheRunAndEachOpensDownAndLeftOfTheLast)
{
    // Twips go through whole pixels on the way to the screen and back, and
    // the window system may add its frame's few pixels.
    const int px = 3 * int(platform::twipsPerPixel());
    // The first note keeps its outer width (wide enough for its title) and
    // 50 twips more from the screen's right edge.
    const int desdeLaDerecha = 2840;
    CrearRecordatorio(QStringLiteral("uno"));
    FrmTacoForm* primera = ultima();
    ASSERT_TRUE(primera);
    EXPECT_EQ(primera->Caption(), "Memo 1 (1)");
    EXPECT_NEAR(primera->Left(), platform::Screen.Width() - desdeLaDerecha, px);
    EXPECT_NEAR(primera->Top(), 600, px);
    EXPECT_EQ(GL_LeftMemo, platform::Screen.Width() - desdeLaDerecha);
    EXPECT_EQ(GL_TopMemo, 600);
    EXPECT_TRUE(primera->isAlwaysOnTop());
    EXPECT_EQ(primera->kind(), platform::Form::Kind::TopLevel);

    // Where the first one opened counts, not where it was moved to.
    primera->Move(100, 100);
    CrearRecordatorio(QStringLiteral("dos"));
    FrmTacoForm* segunda = ultima();
    EXPECT_EQ(segunda->Caption(), "Memo 2 (2)");
    EXPECT_NEAR(segunda->Left(), platform::Screen.Width() - desdeLaDerecha - 200, px);
    EXPECT_NEAR(segunda->Top(), 800, px);
    EXPECT_EQ(GL_LeftMemo, platform::Screen.Width() - desdeLaDerecha - 200);
    EXPECT_EQ(GL_TopMemo, 800);

    cerrar(primera);
    cerrar(segunda);
    EXPECT_EQ(GL_MemosAbiertos, 0);
    // Numbers go on; the place starts again at the corner.
    CrearRecordatorio(QString());
    EXPECT_EQ(ultima()->Caption(), "Memo 3 (1)");
    EXPECT_NEAR(ultima()->Left(), platform::Screen.Width() - desdeLaDerecha, px);
    EXPECT_EQ(GL_ContadorMemos, 3);
}

TEST_F(Notas, TheTextTakesTheNotesFormatAndLinesOfTheCaller)
{
    CrearRecordatorio(QStringLiteral("GÓMEZ, Ana\r\n4555-1234"));
    platform::RichTextBox* texto = ultima()->texto();
    EXPECT_EQ(texto->Text(), "GÓMEZ, Ana\n4555-1234");
    texto->setSelStart(0);
    texto->setSelLength(int(texto->Text().size()));
    EXPECT_EQ(texto->SelFontName(), "Verdana");
    EXPECT_EQ(texto->SelFontSize().value_or(0), 8);
    EXPECT_EQ(texto->SelColor(), QColor(0, 0, 90));
    EXPECT_FALSE(texto->SelBold());
}

TEST_F(Notas, SavingWritesRichTextUnderTheMemosFolderWhateverTypeWasChosen)
{
    CrearRecordatorio(QStringLiteral("llamar a Ana"));
    FrmTacoForm* nota = ultima();
    const QString ruta = carpeta() + QStringLiteral("Memos/nota.txt");
    fakes.dialogs.chooseFile(ruta, 2);
    nota->GuardarArchivoTaco();
    ASSERT_EQ(fakes.dialogs.fileRequests().size(), 1);
    const platform::FileRequest pedido = fakes.dialogs.fileRequests()[0];
    EXPECT_TRUE(pedido.save);
    EXPECT_EQ(pedido.filter, "Archivos con formato (*.rtf)|*.rtf|Archivos de texto (*.txt)|*.txt|"
                             "Todos los Archivos (*.*)|*.*");
    EXPECT_EQ(pedido.filterIndex, 1);
    EXPECT_EQ(pedido.initialDir, carpeta() + QStringLiteral("Memos/"));
    EXPECT_TRUE(pedido.overwritePrompt);
    // A note never saved proposes a name of its own, which no file holds.
    EXPECT_EQ(pedido.fileName, carpeta() + QStringLiteral("Memos/Memo %1.rtf").arg(nota->LK_NumMemo));
    EXPECT_TRUE(leer(ruta).startsWith(QStringLiteral("{\\rtf")));
    EXPECT_TRUE(leer(ruta).contains(QStringLiteral("llamar a Ana")));
    EXPECT_EQ(GL_ArchivoElegido, ruta);

    // The next note proposes its own name, not the other note's file, so
    // Enter cannot overwrite it; cancelling writes nothing.
    CrearRecordatorio(QStringLiteral("otra"));
    FrmTacoForm* otra = ultima();
    QFile ocupado(carpeta() + QStringLiteral("Memos/Memo %1.rtf").arg(otra->LK_NumMemo));
    ASSERT_TRUE(ocupado.open(QIODevice::WriteOnly)); // left by an earlier run
    ocupado.close();
    fakes.dialogs.cancelNextDialog();
    otra->GuardarArchivoTaco();
    EXPECT_EQ(fakes.dialogs.fileRequests()[1].fileName,
              carpeta() + QStringLiteral("Memos/Memo %1 (2).rtf").arg(otra->LK_NumMemo));
    EXPECT_TRUE(leer(ruta).contains(QStringLiteral("llamar a Ana")));

    // The first note proposes the file it was saved to.
    fakes.dialogs.cancelNextDialog();
    nota->GuardarArchivoTaco();
    EXPECT_EQ(fakes.dialogs.fileRequests()[2].fileName, ruta);
}

TEST_F(Notas, ANameTypedWithoutExtensionIsSavedWithTheChosenTypesAndNeverReplacesAFileUnasked)
{
    CrearRecordatorio(QStringLiteral("comprar pan"));
    FrmTacoForm* nota = ultima();
    fakes.dialogs.chooseFile(carpeta() + QStringLiteral("Memos/compras"), 1);
    nota->GuardarArchivoTaco();
    EXPECT_TRUE(leer(carpeta() + QStringLiteral("Memos/compras.rtf")).contains(QStringLiteral("comprar pan")));
    EXPECT_FALSE(QFile::exists(carpeta() + QStringLiteral("Memos/compras")));

    // Typed again: compras.rtf is there, the answer No keeps it, and the
    // dialog comes back for another name.
    CrearRecordatorio(QStringLiteral("otra cosa"));
    fakes.dialogs.chooseFile(carpeta() + QStringLiteral("Memos/compras"), 1);
    fakes.dialogs.answer(platform::vbNo);
    fakes.dialogs.chooseFile(carpeta() + QStringLiteral("Memos/otra cosa"), 1);
    ultima()->GuardarArchivoTaco();
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_TRUE(fakes.dialogs.messages()[0].text.endsWith(QStringLiteral("compras.rtf ya existe.\r\n¿Desea reemplazarlo?")));
    EXPECT_TRUE(leer(carpeta() + QStringLiteral("Memos/compras.rtf")).contains(QStringLiteral("comprar pan")));
    EXPECT_TRUE(leer(carpeta() + QStringLiteral("Memos/otra cosa.rtf")).contains(QStringLiteral("otra cosa")));
}

TEST_F(Notas, AFailedSaveOrOpenKeepsWhatTheUserTypedAndSaysSo)
{
    CrearRecordatorio(QStringLiteral("al crear"));
    FrmTacoForm* nota = ultima();
    nota->texto()->setText(QStringLiteral("lo que escribió"));
    fakes.dialogs.answer(platform::vbOK);
    fakes.dialogs.chooseFile(carpeta() + QStringLiteral("no/existe/nota.rtf"));
    nota->GuardarArchivoTaco();
    EXPECT_EQ(nota->texto()->Text(), "lo que escribió");
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_TRUE(fakes.dialogs.messages()[0].text.startsWith(QStringLiteral("ERROR: No se pudo grabar")));
    EXPECT_EQ(fakes.dialogs.messages()[0].style, 16);
    EXPECT_TRUE(GL_ArchivoElegido.isEmpty());

    fakes.dialogs.answer(platform::vbOK);
    fakes.dialogs.chooseFile(carpeta() + QStringLiteral("Memos/falta.rtf"));
    nota->AbrirArchivoTaco();
    EXPECT_EQ(nota->texto()->Text(), "lo que escribió");
    EXPECT_EQ(fakes.dialogs.messages().size(), 2);

    // A file that is there loads into the note.
    QFile f(carpeta() + QStringLiteral("Memos/bien.rtf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1\\ansi {\\b negrita} y normal}");
    f.close();
    fakes.dialogs.chooseFile(f.fileName());
    nota->AbrirArchivoTaco();
    EXPECT_EQ(nota->texto()->Text(), "negrita y normal");
    EXPECT_EQ(GL_ArchivoElegido, f.fileName());
}

TEST_F(Notas, TheLastNoteWithoutTheMainWindowMayOnlyBeClosedAndANoteKeepsItsMinimumHeight)
{
    CrearRecordatorio(QStringLiteral("sola"));
    FrmTacoForm* nota = ultima();
    GL_AppActiva = false;
    fakes.dialogs.answer(platform::vbOK);
    nota->CmdMini_Click();
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(fakes.dialogs.messages()[0].text, "Con la aplicacion cerrada, al menos debe haber 1 taco visible.\r\n"
                                                 "Solo puede cerrarse.\r\nSe recomienda guardarlo antes de cerrarlo..");
    EXPECT_EQ(fakes.dialogs.messages()[0].style, 48);
    EXPECT_EQ(nota->WindowState(), platform::vbNormal);

    GL_AppActiva = true;
    nota->CmdMini_Click();
    EXPECT_EQ(nota->WindowState(), platform::vbMinimized);
    nota->setWindowState(platform::vbNormal);

    nota->setHeight(300);
    QCoreApplication::processEvents();
    EXPECT_GE(nota->Height(), 600 - int(platform::twipsPerPixel()));
}
