// What the card shows after each move to another contact (link state,
// action icons, index letter, birth date), the A-Z index, and today's
// summary windows.
#include "contacts_fixture.h"

#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "frame/frame_hooks.h"
#include "platform/db/dberror.h"
#include "platform/forms/controls.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/toolbar.h"
#include "shared/globales.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

namespace {

// Adds helpers that read the A-Z index labels, the card's icons and the main window's Edicion
// menu.
class DisplayTest : public ContactsTest {
protected:
    // Index labels are named LblIndice(n), where n is the letter's offset from A; for example, D
    // gives LblIndice(3).
    QLabel* letra(QChar c) { return etiqueta(QStringLiteral("LblIndice(%1)").arg(c.unicode() - u'A').toLatin1()); }
    // A letter counts as selected only when its background is exactly (255, 255, 192).
    bool marcada(QChar c) { return letra(c)->palette().color(QPalette::Window) == QColor(255, 255, 192); }
    // The letters shown selected, in order.
    QString marcadas()
    {
        // Scans A to Z, so a card on DIAZ gives "D" and a card whose surname starts with a digit
        // gives "".
        QString s;
        for (char16_t c = u'A'; c <= u'Z'; ++c)
            if (marcada(QChar(c)))
                s += QChar(c);
        return s;
    }
    void clic(QChar c)
    {
        // Clicks the label itself and then processes events so the move to another contact is
        // finished before any checks.
        QTest::mouseClick(letra(c), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    bool iconoVisible(int i)
    {
        // isHidden looks only at the icon's own flag, so the answer does not depend on whether its
        // parents are shown.
        return !qobject_cast<QWidget*>(platform::findControl(*form, QStringLiteral("Image4(%1)").arg(i)))->isHidden();
    }
    QAction* itemEdicion(int i)
    {
        // Takes element i of the MnuEdicion control array on the main window.
        return qobject_cast<QAction*>(platform::findControl(MDITalven(), QStringLiteral("MnuEdicion"), i));
    }
};

// A form that only needs to exist under a window's name.
class VentanaDelDia : public platform::Form {
    Q_OBJECT
public:
    explicit VentanaDelDia(const QString& nombre) : Form(nombre) {}
    // Counts Form_Load calls, so a test can tell a window opened twice from one opened once.
    int cargas = 0;

protected:
    void Form_Load() override { ++cargas; }
};

TEST_F(DisplayTest, TheCardFollowsTheCurrentContact)
{
    // The first contact has a link, several phone fields, a company phone and a birth date; the
    // second has none of these but has a company mail.
    guardar({{"ID00001", "DIAZ", "Ana",
              {{"AGE_VINCULO", "ID00007"}, {"AGE_IDAPLICA", "GENERAL"}, {"AGE_TELEF_PART", "12"},
               {"AGE_CELU_PART", "1"}, {"AGE_TELEF0_EMPR", "4444-0000"}, {"AGE_CUMPLE", QDate(1980, 3, 15)}}},
             {"ID00002", "ZAPATA", "Luis", {{"AGE_TELEF_PART", "1"}, {"AGE_EMAIL_EMPR", "lz@acme.com"}}}});
    abrir();
    ASSERT_EQ(actual(), "DIAZ");
    QLabel* vinculo = etiqueta("LblIdentV");
    platform::Toolbar* cons = barra("TBarCons");
    auto* datePicker = platform::control<platform::DatePicker>(*form, QStringLiteral("CmbCumple"));

    // Linked to ID00007: white, "ReVincular", unlink and go-to on.
    EXPECT_EQ(vinculo->text(), "ID00007");
    EXPECT_EQ(vinculo->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(itemEdicion(12)->text(), "ReVincular con otro Contacto");
    EXPECT_EQ(cons->buttonMenu(6)->actions().first()->text(), "ReVincular con otro Contacto");
    EXPECT_TRUE(itemEdicion(13)->isEnabled());
    EXPECT_TRUE(itemEdicion(14)->isEnabled());
    EXPECT_TRUE(cons->buttonMenu(6)->actions().at(2)->isEnabled());
    // Two characters show an icon, one does not.
    EXPECT_TRUE(iconoVisible(0));
    EXPECT_TRUE(iconoVisible(2));
    EXPECT_FALSE(iconoVisible(3));
    EXPECT_FALSE(iconoVisible(8));
    EXPECT_TRUE(iconoVisible(11));
    EXPECT_EQ(etiqueta("Label37")->text(), "4444-0000");
    EXPECT_EQ(datePicker->date(), QDate(1980, 3, 15));
    EXPECT_EQ(marcadas(), "D");

    // Moving to the second contact must clear every trace of the first: the link, the menu texts
    // and states, the icons and the date.
    boton("CmdSig")->click();
    EXPECT_EQ(vinculo->text(), "");
    EXPECT_EQ(vinculo->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(itemEdicion(12)->text(), "Vincular con otro Contacto");
    EXPECT_FALSE(itemEdicion(13)->isEnabled());
    EXPECT_FALSE(itemEdicion(14)->isEnabled());
    EXPECT_FALSE(cons->buttonMenu(6)->actions().at(1)->isEnabled());
    EXPECT_FALSE(iconoVisible(2));
    EXPECT_TRUE(iconoVisible(8));
    EXPECT_TRUE(datePicker->isNull());
    EXPECT_EQ(marcadas(), "Z");
    // Shows the position as current and total, here the second of two records.
    EXPECT_EQ(etiqueta("LblInforeg")->text(), "  <2> de <2> (100%)");

    // Unlinked meanwhile: the next move shows it.
    db::Database base = categoria();
    // Changes the stored row behind the form's back; the card only shows it after the next move.
    base.execute("UPDATE DContactos SET AGE_VINCULO = Null WHERE AGE_IDENT = 'ID00001'");
    base.close();
    boton("CmdPri")->click();
    EXPECT_EQ(vinculo->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_FALSE(itemEdicion(14)->isEnabled());
}

// The photo follows each contact's file: a file that is gone, or that is no
// picture, shows no picture (never the one of the contact shown before) and
// says so where the picture would be; a contact without a photo shows an
// empty box.
TEST_F(DisplayTest, APhotoWhoseFileIsGoneShowsNoneAndSaysSo)
{
    // Sets up four photo cases: a real PNG, a JPG holding plain text, a path to a file that does
    // not exist, and no path at all.
    const QString foto = carpeta() + QStringLiteral("ana.png");
    QImage imagen(16, 12, QImage::Format_RGB32);
    imagen.fill(Qt::red);
    ASSERT_TRUE(imagen.save(foto));
    const QString noEsFoto = carpeta() + QStringLiteral("eva.jpg");
    {
        QFile f(noEsFoto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("esto no es una foto");
    }
    guardar({{"ID00001", "ALVAREZ", "Ana", {{"AGE_PATH", foto}}},
             {"ID00002", "BENITEZ", "Luis", {{"AGE_PATH", carpeta() + QStringLiteral("borrada.jpg")}}},
             {"ID00003", "CASTRO", "Eva", {{"AGE_PATH", noEsFoto}}},
             {"ID00004", "DIAZ", "Juan"}});
    abrir();
    auto* img = platform::control<platform::PictureBox>(*form, QStringLiteral("ImgCnt"));
    ASSERT_NE(img, nullptr);
    // Each step gives the button to click (none for the first card), the surname expected, whether
    // a picture shows and the text shown in the box.
    const struct {
        const char* boton;
        const char* apellido;
        bool conFoto;
        const char* aviso;
    } pasos[] = {
        {nullptr, "ALVAREZ", true, ""},
        {"CmdSig", "BENITEZ", false, "Falta el archivo de la foto."},
        {"CmdPri", "ALVAREZ", true, ""},
        {"CmdUlti", "DIAZ", false, ""},
        {"CmdAnt", "CASTRO", false, "El archivo de la foto no se puede mostrar."},
        {"CmdAnt", "BENITEZ", false, "Falta el archivo de la foto."},
        {"CmdSig", "CASTRO", false, "El archivo de la foto no se puede mostrar."},
        {"CmdSig", "DIAZ", false, ""},
    };
    for (const auto& p : pasos) {
        if (p.boton)
            boton(p.boton)->click();
        SCOPED_TRACE(p.apellido);
        ASSERT_EQ(actual(), QLatin1String(p.apellido));
        // Picture().isNull() tells whether an image is loaded, whatever text the box shows.
        EXPECT_EQ(!img->Picture().isNull(), p.conFoto);
        EXPECT_EQ(img->text(), QLatin1String(p.aviso));
    }
}

TEST_F(DisplayTest, ADigitOrASmallLetterLeavesThePreviousLetterSelected)
{
    guardar({{"ID00001", "5 ESTRELLAS", "Hotel"}, {"ID00002", "ábalos", "Eva"}, {"ID00003", "DIAZ", "Ana"},
             {"ID00004", "ZAPATA", "Luis"}});
    abrir();
    // A surname starting with a digit selects no letter at all.
    ASSERT_EQ(actual(), "5 ESTRELLAS");
    EXPECT_EQ(marcadas(), "");
    boton("CmdUlti")->click();
    EXPECT_EQ(marcadas(), "Z");
    boton("CmdAnt")->click();
    EXPECT_EQ(marcadas(), "D");
    boton("CmdAnt")->click();
    // A lowercase accented first letter leaves D selected, as does the digit two steps on.
    ASSERT_EQ(actual(), "ábalos");
    EXPECT_EQ(marcadas(), "D");
    boton("CmdAnt")->click();
    EXPECT_EQ(marcadas(), "D");
}

TEST_F(DisplayTest, TheIndexMovesToTheFirstSurnameAtOrAfterTheLetter)
{
    guardar({{"ID00001", "LOPEZ", "Ana"}, {"ID00002", "MARTINEZ", "Luis"}, {"ID00003", "PEREZ", "Juan"},
             {"ID00004", "RAMOS", "Elena"}});
    abrir();
    // Clicking M lands on the first surname at or after M.
    clic('M');
    EXPECT_EQ(actual(), "MARTINEZ");
    EXPECT_EQ(marcadas(), "M");
    // There is no surname at Q, so the card moves to RAMOS and R, not Q, is marked.
    clic('Q');
    EXPECT_EQ(actual(), "RAMOS");
    EXPECT_EQ(marcadas(), "R");
    // The letter given up looks again like one never selected.
    for (QLabel* l : {letra('M'), letra('Q')}) {
        EXPECT_EQ(l->palette().color(QPalette::Window), letra('B')->palette().color(QPalette::Window));
        EXPECT_EQ(l->palette().color(QPalette::WindowText), letra('B')->palette().color(QPalette::WindowText));
        EXPECT_EQ(l->frameShadow(), letra('B')->frameShadow());
    }
    // Nothing at or after S: the list stays where it was, nothing said.
    clic('S');
    EXPECT_EQ(actual(), "RAMOS");
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
    // The recordset still holds all four rows, so the click filtered nothing.
    EXPECT_EQ(form->dataControl()->Recordset().RecordCount(), 4);
}

TEST_F(DisplayTest, TheIndexLandsWithEnyeAndAccents)
{
    guardar({{"ID00001", "OCAMPO", "Ana"}, {"ID00002", "ÑANDÚ", "Luis"}, {"ID00003", "NÚÑEZ", "Juan"},
             {"ID00004", "ÁLVAREZ", "Elena"}, {"ID00005", "ABAD", "Eva"}});
    abrir();
    // Ñ has a place of its own between N and O.
    clic('O');
    EXPECT_EQ(actual(), "OCAMPO");
    clic('N');
    // NÚÑEZ is found at N because the accent does not count.
    EXPECT_EQ(actual(), "NÚÑEZ");
    EXPECT_EQ(marcadas(), "N");
    boton("CmdSig")->click();
    EXPECT_EQ(actual(), "ÑANDÚ");
    EXPECT_EQ(marcadas(), "N"); // no letter Ñ in the index
    // An accent is the same letter to the search.
    clic('A');
    EXPECT_EQ(actual(), "ABAD");
    boton("CmdSig")->click();
    EXPECT_EQ(actual(), "ÁLVAREZ");
    EXPECT_EQ(marcadas(), "A");
    // No surname at B: the next one in order, with its own letter.
    clic('B');
    EXPECT_EQ(actual(), "NÚÑEZ");
    EXPECT_EQ(marcadas(), "N");
}

TEST_F(DisplayTest, HoveringTakesTheBorderOffOneLetterAtATime)
{
    guardar({{"ID00001", "LOPEZ", "Ana"}});
    abrir();
    auto mover = [&](QChar c) {
        // A synthetic move at (3, 3) sent straight to the label, without moving the real pointer.
        QMouseEvent mov(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(letra(c), &mov);
    };
    mover('A');
    // The letter under the pointer loses its frame.
    EXPECT_EQ(letra('A')->frameShape(), QFrame::NoFrame);
    mover('B');
    // Hovering B gives A back its Box frame, so only one letter is ever unframed.
    EXPECT_EQ(letra('A')->frameShape(), QFrame::Box);
    EXPECT_EQ(letra('B')->frameShape(), QFrame::NoFrame);
}

TEST_F(DisplayTest, TodaysSummaryOpensOnlyTheWindowsWithSomethingToday)
{
    guardar({{"ID00001", "LOPEZ", "Ana"}});
    // Stack forms that the factories hand out under the names the contacts form asks for.
    VentanaDelDia actividades("FrmVerActvsDia"), aniversarios("FrmVerAnivDia"), vencimientos("FrmVerVtosDia");
    for (VentanaDelDia* v : {&actividades, &aniversarios, &vencimientos})
        registerFormFactory(v->Name(), [v] { return v; });
    QStringList preguntas;
    // Each fake records its own name, its first argument and its second argument as an ISO date,
    // then answers with hay.
    auto prueba = [&](const char* nombre, bool hay) {
        registerFrameProcedure(QString::fromLatin1(nombre), [&preguntas, nombre, hay](const QVariantList& args) {
            preguntas << QStringLiteral("%1 %2 %3").arg(QLatin1String(nombre), args.value(0).toString(),
                                                         args.value(1).toDate().toString(Qt::ISODate));
            return QVariant(hay);
        });
    };
    prueba("HayActividadesDia", true);
    prueba("HayAniversariosDia", false);
    prueba("HayVencimientosDia", true);
    abrir();
    // Button 4 of TBarCons asks for today's summary.
    pulsar("TBarCons", 4);
    // All three procedures are asked, in this order, each with the database name and the fake
    // clock's date, even after one of them answers false.
    EXPECT_EQ(preguntas, (QStringList{"HayActividadesDia DBTalven15 2024-03-15", "HayAniversariosDia DBTalven15 2024-03-15",
                                      "HayVencimientosDia DBTalven15 2024-03-15"}));
    EXPECT_TRUE(actividades.IsLoaded());
    // The procedure that answered false leaves its window closed.
    EXPECT_FALSE(aniversarios.IsLoaded());
    EXPECT_TRUE(vencimientos.IsLoaded());
    // The window positions and parameters arrive as properties set before the window loads.
    EXPECT_EQ(actividades.property("LK_Top").toInt(), 800);
    EXPECT_EQ(vencimientos.property("LK_Top").toInt(), 1400);
    EXPECT_EQ(vencimientos.property("LK_Fecha").toDate(), QDate(2024, 3, 15));
    EXPECT_EQ(vencimientos.property("LK_DataBase").toString(), "DBTalven15");
    EXPECT_EQ(vencimientos.property("LK_MDIForm").value<QObject*>(), &MDITalven());

    // Again: the windows open afresh.
    form->VerResumenDia();
    EXPECT_EQ(actividades.cargas, 2);

    // A test that cannot read the database opens nothing, quietly.
    registerFrameProcedure("HayActividadesDia", [](const QVariantList&) -> QVariant {
        // Replaces the activities fake with one that throws a database error.
        throw db::DbError(db::ErrCannotOpen, "sin base");
    });
    form->VerResumenDia();
    // The count stays at 2, and no message is shown for the error.
    EXPECT_EQ(actividades.cargas, 2);
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());

    // Closing the contacts closes the day windows too.
    boton("CmdSalir")->click();
    EXPECT_FALSE(actividades.IsLoaded());
    EXPECT_FALSE(vencimientos.IsLoaded());
    // The factory lambdas hold pointers to stack objects, so they are removed before those objects
    // go out of scope.
    for (VentanaDelDia* v : {&actividades, &aniversarios, &vencimientos})
        registerFormFactory(v->Name(), {});
}

} // namespace

#include "display_test.moc"
