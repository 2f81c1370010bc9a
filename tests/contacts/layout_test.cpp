// The contacts form as a user sees it, at the main window's smallest size
// and at a common desktop size: nothing cut or crowded, in browse mode and
// in each edit frame. The windows are saved as pictures in the
// temporary folder for a look.
#include "contacts_fixture.h"

#include "contacts/FrmSecuen.h"
#include "frame/MDITalven.h"
#include "platform/forms/controls.h"
#include "platform/widgets/tabstrip.h"
#include "support/layout_check.h"
#include "shared/globales.h"

#include <QCoreApplication>
#include <QDir>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Twelve contacts with accented letters, long names and a long address, mail and company, so the
// captions are measured against real widths; ID00007 links to ID00001.
const QList<Contacto> kDocena = {
    {"ID00001", "FERNÁNDEZ", "María José", {{"AGE_CALLE", "Av. Rivadavia"}, {"AGE_ALTURA", "10450"}, {"AGE_PISO", "12"},
                                             {"AGE_DPTO", "B"}, {"AGE_CODPOS", "C1408"}, {"AGE_LOCALI", "VILLA LURO"},
                                             {"AGE_PROV", "BUENOS AIRES"}, {"AGE_PAIS", "ARGENTINA"},
                                             {"AGE_TELEF_PART", "011-4567-8901"}, {"AGE_EXTEN_PART", "123"},
                                             {"AGE_CELU_PART", "15-4433-2211"},
                                             {"AGE_EMAIL_PART", "maria.fernandez@correo.com.ar"},
                                             {"AGE_CUMPLE", QDate(1975, 8, 23)}}},
    {"ID00002", "GÓMEZ", "Juan Carlos", {{"AGE_TELEF_PART", "0351-422-3344"}, {"AGE_EMPRESA", "LA SERENÍSIMA S.A."},
                                          {"AGE_TELEF_EMPR", "0800-888-1234"}, {"AGE_FAX_EMPR", "0800-888-1235"}}},
    {"ID00003", "NÚÑEZ", "Begoña", {{"AGE_CELU_PART", "15-6677-8899"}}},
    {"ID00004", "O'BRIEN", "Sean", {{"AGE_EMAIL_PART", "sobrien@example.ie"}}},
    {"ID00005", "PÉREZ", "Ángel", {{"AGE_CALLE", "Güemes"}, {"AGE_ALTURA", "234"}, {"AGE_LOCALI", "SALTA"}}},
    {"ID00006", "RODRÍGUEZ", "Lucía", {{"AGE_TELEF_PART", "0261-425-1122"}}},
    {"ID00007", "SUÁREZ", "Martín", {{"AGE_VINCULO", "ID00001"}}},
    {"ID00008", "TALLERES DEL SUR", "Mecánica integral", {{"AGE_TELEF_EMPR", "011-4300-1000"}}},
    {"ID00009", "VÁZQUEZ", "Inés", {{"AGE_WWW_PART", "www.inesvazquez.com.ar"}}},
    {"ID00010", "ZAPATA", "Íñigo", {{"AGE_CUMPLE", QDate(1990, 2, 28)}}},
    {"ID00011", "ÁLVAREZ", "Sofía", {{"AGE_TELEF_PART", "011-4782-5566"}}},
    {"ID00012", "CASTRO", "Raúl", {{"AGE_EMAIL_PART", "raul.castro@correo.com.ar"}}},
};

class LayoutTest : public ContactsTest {
protected:
    // What a person would find cut or crowded inside `region`.
    static QStringList recortados(QWidget* region) { return testing_support::layoutFaults(region); }

    // qobject_cast yields null when the control is missing or is no widget.
    QWidget* region(const QString& nombre)
    {
        return qobject_cast<QWidget*>(platform::findControl(*form, nombre));
    }

    void guardarImagen(const QString& nombre)
    {
        // Each picture is named after the size and the mode and overwrites the one from an earlier
        // run.
        MDITalven().windowIfLoaded()->grab().save(QDir::temp().filePath(QStringLiteral("talven_contactos_%1.png").arg(nombre)));
    }

    // Browsing first, then change mode with each of the three data tabs, then back to browsing;
    // the position label is checked last, in browse mode.
    void revisar(const QString& tamano)
    {
        SCOPED_TRACE(tamano.toStdString());
        EXPECT_EQ(recortados(region(QStringLiteral("PicDatos"))), QStringList());
        guardarImagen(tamano + QStringLiteral("_navegar"));

        // Button 2 of TBar starts a change, as the assertion after it requires.
        pulsar("TBar", 2);
        ASSERT_EQ(GL_ModoEdicion, ModoCambiar);
        EXPECT_EQ(recortados(region(QStringLiteral("Frame1"))), QStringList());
        auto* pestanas = platform::control<platform::TabStrip>(*form, QStringLiteral("TabStrpDatos"));
        for (int tab = 1; tab <= 3; ++tab) {
            // Tab 1 is index 0 and shows FrameDatos(0), and so on up to tab 3.
            pestanas->setCurrentIndex(tab - 1);
            // Lets the switched tab show its frame before it is measured.
            QCoreApplication::processEvents();
            EXPECT_EQ(recortados(region(QStringLiteral("FrameDatos(%1)").arg(tab - 1))), QStringList()) << "tab " << tab;
            guardarImagen(tamano + QStringLiteral("_editar%1").arg(tab));
        }
        // Going back to the first tab before Cancel, so the second size starts on the same tab.
        pestanas->setCurrentIndex(0);
        boton("CmdCancel")->click();
        QCoreApplication::processEvents();
        ASSERT_EQ(GL_ModoEdicion, ModoNavegar);

        // The widest position the five digits allow fits its label.
        QLabel* posicion = etiqueta("LblInforeg");
        const QString antes = posicion->text();
        posicion->setText(QStringLiteral("<99999> de <99999> (100%)"));
        // One pixel of slack for rounding between the size hint and the width.
        EXPECT_LE(posicion->sizeHint().width(), posicion->width() + 1);
        posicion->setText(antes);
    }
};

TEST_F(LayoutTest, CaptionsFitAtTheSmallestAndACommonMainWindowSize)
{
    guardar(kDocena);
    abrir();
    QWidget* principal = MDITalven().windowIfLoaded();
    // Leaves any maximized or full-screen state, so the resize to the minimum size takes effect.
    principal->showNormal();
    principal->resize(principal->minimumSize());
    QCoreApplication::processEvents();
    revisar(QStringLiteral("minimo"));

    // A common desktop size.
    principal->resize(1440, 870);
    QCoreApplication::processEvents();
    revisar(QStringLiteral("comun"));
}

// The renumbering window gives the contacts ID00001, ID00002, ... in
// surname and first-name order; an identifier another contact still holds
// is left as it was and not counted.
TEST_F(ContactsTest, RenumberingFollowsTheSurnameOrder)
{
    auto renumerar = [&](const QList<Contacto>& contactos) {
        db::Database base = categoria();
        base.execute(QStringLiteral("DELETE FROM DContactos"));
        // The category connection is closed before the contacts are stored and reopened only after
        // the window is unloaded, so the test holds no connection open while the renumbering
        // writes.
        base.close();
        guardar(contactos);
        FrmSecuenForm& ventana = FrmSecuen();
        ventana.Show();
        QCoreApplication::processEvents();
        platform::control<QPushButton>(ventana, QStringLiteral("CmdAceptar"))->click();
        QCoreApplication::processEvents();
        // Read before Unload, while the window's label still exists.
        const QString contadores = platform::control<QLabel>(ventana, QStringLiteral("LblContadores"))->text();
        ventana.Unload();
        base = categoria();
        db::Recordset rs =
            base.openRecordset(QStringLiteral("Select * From DContactos Order by AGE_APELLIDO, AGE_NOMBRE"));
        QStringList filas;
        for (; !rs.Eof(); rs.MoveNext())
            filas << rs.Fields(QStringLiteral("AGE_NOMBRE")).Value().toString() + QStringLiteral(" ")
                         + rs.Fields(QStringLiteral("AGE_IDENT")).Value().toString();
        // In the first case ABAD gets ID00001, Ana MORA already has ID00002 and is not counted,
        // Raúl MORA gets the freed ID00003 and ZAPATA ID00004: three changed; in the second each
        // is left with the other's target, so none change.
        return filas << contadores;
    };
    // ABAD frees ID00003 before Raúl MORA comes to it; Ana MORA has hers.
    EXPECT_EQ(renumerar({{"ID00007", "ZAPATA", "Luis"}, {"ID00003", "ABAD", "Eva"}, {"ID00040", "MORA", "Raúl"},
                         {"ID00002", "MORA", "Ana"}}),
              (QStringList{"Eva ID00001", "Ana ID00002", "Raúl ID00003", "Luis ID00004", "Leidos: 4 ;  Cambiados: 3"}));
    // Each wants the other's identifier: both keep their own.
    EXPECT_EQ(renumerar({{"ID00002", "ABAD", "Eva"}, {"ID00001", "BRAVO", "Ana"}}),
              (QStringList{"Eva ID00002", "Ana ID00001", "Leidos: 2 ;  Cambiados: 0"}));
}

} // namespace
