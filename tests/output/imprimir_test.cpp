// The print dialog and the printed lists and labels: exact places on the
// fake printer, and real PDF files read back with pdftotext.
#include "output/output_fixture.h"

#include "frame/ModForms.h"
#include "output/FrmImprimir.h"
#include "platform/forms/controls.h"
#include "platform/services/messagebox.h"
#include "platform/services/printer.h"
#include "platform/services/services.h"
#include "shared/globales.h"
#include "support/external_tool.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRectF>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>
#include <utility>

using testing_support::PrintedJob;
using testing_support::PrintedText;

namespace {

class Imprimir : public OutputFixture {
protected:
    void TearDown() override
    {
        if (previo_)
            platform::setPrintService(previo_);
        OutputFixture::TearDown();
    }

    void contacto(const QString& ident, const QString& apellido, const QString& nombre, bool seleccionado = true,
                  QMap<QString, QVariant> otros = {})
    {
        otros.insert(QStringLiteral("AGE_IDENT"), ident);
        otros.insert(QStringLiteral("AGE_APELLIDO"), apellido);
        if (!nombre.isEmpty())
            otros.insert(QStringLiteral("AGE_NOMBRE"), nombre);
        otros.insert(QStringLiteral("AGE_SELIMP"), seleccionado);
        agregar(base_.isSet() ? base_ : (base_ = categoria()), QStringLiteral("DContactos"), otros);
    }

    // The dialog as the contacts or the catalogue form opens it; elegir runs
    // once the ranges are ready, then "&Imprimir" is clicked.
    void imprimir(const QString& modulo, const std::function<void(FrmImprimirForm&)>& elegir)
    {
        platform::Form* form = formByName(modulo);
        ASSERT_NE(form, nullptr);
        const bool contactos = modulo == QLatin1String("FrmAdmCnt");
        fakes.dialogs.onModal(QStringLiteral("FrmImprimir"), [&](platform::Form& f) {
            auto& d = static_cast<FrmImprimirForm&>(f);
            ASSERT_TRUE(QTest::qWaitFor([&] { return boton(d, "CmdOK")->isEnabled(); }, 3000));
            elegir(d);
            if (d.IsLoaded())
                boton(d, "CmdOK")->click();
            if (d.IsLoaded())
                d.Unload();
        });
        platform::Form* dialogo = formByName(QStringLiteral("FrmImprimir"));
        FijarMiembro(dialogo, "LK_Caption", contactos ? QStringLiteral("Contactos en GENERAL") : QStringLiteral("MATERIALES"));
        FijarMiembro(dialogo, "LK_Form", QVariant::fromValue<QObject*>(form));
        FijarMiembro(dialogo, "LK_FrmImp", QVariant::fromValue<QObject*>(dialogo));
        FijarMiembro(dialogo, "LK_RS", QVariant::fromValue(contactos ? GL_RsDContactos : GL_RsDMaterial));
        FijarMiembro(dialogo, "LK_Etiquetas", true);
        FijarMiembro(dialogo, "LK_Fields",
                     contactos ? QStringList{"AGE_IDENT", "AGE_APELLIDO", "AGE_NOMBRE"}
                               : QStringList{"DMAT_CODMAT", "DMAT_TITULO", "DMAT_AUTOR", "DMAT_EDITOR", "DMAT_GENERO"});
        FijarMiembro(dialogo, "LK_Tabla", contactos ? QStringLiteral("DContactos") : QStringLiteral("DMaterial"));
        dialogo->Show(platform::vbModal);
        dialogo->Unload();
    }

    static QPushButton* boton(platform::Form& d, const char* n) { return platform::control<QPushButton>(d, QLatin1String(n)); }
    static QComboBox* combo(platform::Form& d, const char* n) { return platform::control<QComboBox>(d, QLatin1String(n)); }
    static void opcion(platform::Form& d, const char* arreglo, int i)
    {
        platform::control<QRadioButton>(d, QLatin1String(arreglo), i)->click();
    }
    static QStringList entradas(QComboBox* c)
    {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }

    // The one job that reached the printer.
    PrintedJob trabajo()
    {
        const auto jobs = fakes.printers.printed();
        EXPECT_EQ(jobs.size(), 1);
        return jobs.isEmpty() ? PrintedJob{} : jobs.first();
    }
    static const PrintedText* en(const testing_support::PrintedPage& p, double x, double y)
    {
        for (const PrintedText& t : p.texts)
            if (t.x == x && t.y == y)
                return &t;
        return nullptr;
    }
    // The text at x on the list's line at y: a text in a smaller letter
    // starts a little lower, to stand on the same line.
    static const PrintedText* enLinea(const testing_support::PrintedPage& p, double x, double y)
    {
        for (const PrintedText& t : p.texts)
            if (t.x == x && t.y >= y && t.y < y + 50)
                return &t;
        return nullptr;
    }

    // Prints to a real PDF in the scratch folder.
    void aPdf()
    {
        previo_ = platform::setPrintService(&real_);
        platform::printer().setPrintToFile(true);
    }

    db::Database base_;
    platform::SystemPrintService real_;
    platform::PrintService* previo_ = nullptr;
};

} // namespace

TEST_F(Imprimir, TheDialogListsTheRangesOfEachOrderAndResetsAtActivation)
{
    modulo(QStringLiteral("FrmAdmMat"));
    db::Database base = principal();
    const char* filas[][4] = {{"L02", "Rayuela", "Cortázar", "Sudamericana"},
                              {"L01", "Ficciones", "Borges", "Emecé"},
                              {"L03", "Ficciones", "Borges", "Alianza"}};
    for (const auto& f : filas)
        agregar(base, QStringLiteral("DMaterial"),
                {{"DMAT_CODMAT", f[0]}, {"DMAT_TITULO", f[1]}, {"DMAT_AUTOR", f[2]}, {"DMAT_EDITOR", f[3]}});
    imprimir(QStringLiteral("FrmAdmMat"), [&](FrmImprimirForm& d) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Informes Impresos. - MATERIALES"));
        EXPECT_EQ(platform::control<QRadioButton>(d, QStringLiteral("OpcListas"), 3)->text(),
                  QStringLiteral("Ordenado por Editor."));
        EXPECT_TRUE(platform::control<QRadioButton>(d, QStringLiteral("OpcImpre"), 0)->isChecked());
        EXPECT_FALSE(platform::control<QGroupBox>(d, QStringLiteral("Frame3"))->isEnabled());
        EXPECT_EQ(entradas(combo(d, "CmbDesde")), (QStringList{"L01", "L02", "L03"}));
        EXPECT_EQ(combo(d, "CmbHasta")->currentText(), QStringLiteral("L03"));
        opcion(d, "OpcListas", 1);
        EXPECT_EQ(entradas(combo(d, "CmbHasta")), (QStringList{"Ficciones", "Ficciones", "Rayuela"}))
            << "titles are listed once per record";
        EXPECT_EQ(combo(d, "CmbDesde")->currentText(), QStringLiteral("Ficciones"));
        opcion(d, "OpcListas", 3);
        EXPECT_EQ(entradas(combo(d, "CmbDesde")), (QStringList{"Alianza", "Emecé", "Sudamericana"}));
        opcion(d, "OpcImpre", 1);
        EXPECT_TRUE(platform::control<QGroupBox>(d, QStringLiteral("Frame3"))->isEnabled());
        EXPECT_EQ(platform::control<QLineEdit>(d, QStringLiteral("TxtSaltoX"))->text(), QStringLiteral("70"));
        boton(d, "CmdSalir")->click();
    });
    EXPECT_TRUE(fakes.printers.jobs().isEmpty());
    EXPECT_TRUE(GL_RsDMaterial.isSet() == false) << "the module's own result set is never touched";
}

TEST_F(Imprimir, AContactsListBreaksAfterSixtyNineRowsAndCountsWhatItPrinted)
{
    modulo(QStringLiteral("FrmAdmCnt"));
    for (int i = 1; i <= 72; ++i)
        contacto(QStringLiteral("ID%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("Apellido%1").arg(i, 2, 10, QLatin1Char('0')),
                 QStringLiteral("Nombre"), i != 5);
    struct Caso {
        QString hasta;
        int impresos;
        int filasHoja2;
    };
    for (const Caso& c : {Caso{QStringLiteral("ID00070"), 69, 0}, Caso{QStringLiteral("ID00071"), 70, 1}}) {
        SCOPED_TRACE(c.impresos);
        const int antes = fakes.printers.printed().size();
        imprimir(QStringLiteral("FrmAdmCnt"), [&](FrmImprimirForm& d) { combo(d, "CmbHasta")->setCurrentText(c.hasta); });
        ASSERT_EQ(fakes.printers.printed().size(), antes + 1);
        const PrintedJob job = fakes.printers.printed().last();
        ASSERT_EQ(job.pages.size(), 2);
        const auto& uno = job.pages[0];
        EXPECT_EQ(uno.setup.paperSize, 9);
        EXPECT_FALSE(uno.setup.landscape);
        ASSERT_NE(en(uno, 0, 100), nullptr);
        EXPECT_EQ(en(uno, 0, 100)->text, QStringLiteral("LISTA DE CONTACTOS DE: GENERAL"));
        EXPECT_TRUE(en(uno, 0, 100)->bold);
        EXPECT_EQ(en(uno, 0, 100)->size, 8);
        EXPECT_EQ(en(uno, 8500, 500)->text, QStringLiteral("Hoja Nro.   : 1"));
        EXPECT_EQ(enLinea(uno, 0, 700)->text, QString(130, QLatin1Char('_')));
        EXPECT_EQ(en(uno, 8100, 900)->text, QStringLiteral("E-Mail"));
        EXPECT_EQ(en(uno, 0, 1300)->text, QStringLiteral("Apellido01"));
        EXPECT_EQ(en(uno, 0, 1900)->text, QStringLiteral("Apellido04"));
        EXPECT_EQ(en(uno, 0, 2100)->text, QStringLiteral("Apellido06")) << "not selected for printing: left out";
        EXPECT_EQ(en(uno, 0, 14900)->text, QStringLiteral("Apellido70"));
        EXPECT_EQ(en(uno, 0, 15100), nullptr);
        const auto& dos = job.pages[1];
        EXPECT_EQ(en(dos, 8500, 500)->text, QStringLiteral("Hoja Nro.   : 2"));
        const int pie = 1300 + 200 * c.filasHoja2;
        EXPECT_EQ(enLinea(dos, 0, pie)->text, QString(130, QLatin1Char('_')));
        EXPECT_EQ(en(dos, 0, pie + 200)->text, QStringLiteral("Cantidad de Registros Impresos: %1").arg(c.impresos));
        EXPECT_EQ(enLinea(dos, 0, pie + 400)->text, QString(130, QLatin1Char('_')));
    }
}

TEST_F(Imprimir, TheRangeFollowsTheListsOrderAndEndsTheWalk)
{
    modulo(QStringLiteral("FrmAdmCnt"));
    contacto("ID00001", "Gómez", "Luis");
    contacto("ID00002", "Ibáñez", "Ana");
    contacto("ID00003", "Iñíguez", "Íñigo");
    contacto("ID00004", "Muñoz", "Eva");
    contacto("ID00005", "núñez", "Río"); // after "Zárate" by character code, before it in the list
    contacto("ID00006", "Zárate", "Sol");
    struct Caso {
        const char* desde;
        const char* hasta;
        QStringList impresos;
    };
    const Caso casos[] = {
        {"Ibáñez", "Muñoz", {"Ibáñez", "Iñíguez", "Muñoz"}},
        {"Gómez", "Zárate", {"Gómez", "Ibáñez", "Iñíguez", "Muñoz", "núñez", "Zárate"}},
        {"A", "NÚÑEZ", {"Gómez", "Ibáñez", "Iñíguez", "Muñoz", "núñez"}},
        {"Muñoz", "Ibáñez", {}},
        {"Texto que no está", "zz", {"Zárate"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.desde);
        const int antes = fakes.printers.printed().size();
        imprimir(QStringLiteral("FrmAdmCnt"), [&](FrmImprimirForm& d) {
            opcion(d, "OpcListas", 1);
            EXPECT_EQ(entradas(combo(d, "CmbDesde")).size(), 6);
            combo(d, "CmbDesde")->setCurrentText(QString::fromUtf8(c.desde));
            combo(d, "CmbHasta")->setCurrentText(QString::fromUtf8(c.hasta));
        });
        ASSERT_EQ(fakes.printers.printed().size(), antes + 1);
        QStringList impresos;
        const auto trabajos = fakes.printers.printed(); // a copy: the loop below outlives the temporary
        for (const PrintedText& t : trabajos.last().pages.first().texts)
            if (t.x == 0 && t.y >= 1300 && !t.text.startsWith(QLatin1Char('_')) && !t.text.startsWith(QStringLiteral("Cantidad")))
                impresos << t.text;
        EXPECT_EQ(impresos, c.impresos);
    }
}

TEST_F(Imprimir, ContactLabelsFillTheGridOfTheDefaultMeasuresAndSkipUnreachableContacts)
{
    modulo(QStringLiteral("FrmAdmCnt"));
    const QMap<QString, QVariant> direccion = {{"AGE_CHKMAIL", true}, {"AGE_CALLE", "Calle Larga del Puerto Viejo"},
                                               {"AGE_ALTURA", "12"}, {"AGE_LOCALI", "Córdoba"}, {"AGE_PROV", "Córdoba"}};
    for (int i = 1; i <= 26; ++i)
        contacto(QStringLiteral("ID%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("Peña%1").arg(i), "José", true, direccion);
    QMap<QString, QVariant> sinCorreo = direccion;
    sinCorreo.insert("AGE_CHKMAIL", false);
    contacto("ID00027", "Sin correo", "", true, sinCorreo);
    contacto("ID00028", "Sin dirección", "", true, {{"AGE_CHKMAIL", true}, {"AGE_CALLE", "Av"}});
    contacto("ID00029", "Por provincia", "", true, {{"AGE_CHKMAIL", true}, {"AGE_PROV", "Jujuy"}, {"AGE_CODPOS", "4600"}});

    imprimir(QStringLiteral("FrmAdmCnt"), [&](FrmImprimirForm& d) { opcion(d, "OpcImpre", 1); });
    EXPECT_EQ(GL_InicX, 171);
    EXPECT_EQ(GL_SaltoX, 3990);
    EXPECT_EQ(GL_SaltoY, 1881);
    const PrintedJob job = trabajo();
    ASSERT_EQ(job.pages.size(), 2);
    const auto& uno = job.pages[0];
    EXPECT_EQ(en(uno, 171, 171)->text, QStringLiteral("Peña1, José"));
    EXPECT_TRUE(en(uno, 171, 171)->bold);
    EXPECT_EQ(en(uno, 171, 171)->size, 9);
    EXPECT_EQ(en(uno, 171, 421)->text, QStringLiteral("Calle Larga del Puer 12 -")) << "first 20 of the street";
    EXPECT_EQ(en(uno, 171, 1071)->text, QStringLiteral("CP: ()"));
    EXPECT_EQ(en(uno, 2471, 1071)->text, QStringLiteral("Sec: ID00001"));
    EXPECT_EQ(en(uno, 4161, 171)->text, QStringLiteral("Peña2, José"));
    EXPECT_EQ(en(uno, 8151, 171)->text, QStringLiteral("Peña3, José"));
    EXPECT_EQ(en(uno, 171, 2052)->text, QStringLiteral("Peña4, José"));
    EXPECT_EQ(en(uno, 8151, 13338)->text, QStringLiteral("Peña24, José"));
    const auto& dos = job.pages[1];
    EXPECT_EQ(en(dos, 171, 171)->text, QStringLiteral("Peña25, José"));
    EXPECT_EQ(en(dos, 8151, 171)->text, QStringLiteral("Por provincia, ")) << "province and postcode make an address";
    int etiquetas = 0;
    for (const auto& p : job.pages)
        for (const PrintedText& t : p.texts)
            etiquetas += t.text.startsWith(QStringLiteral("Sec: "));
    EXPECT_EQ(etiquetas, 27);
    EXPECT_EQ(GL_CantImpresos, 27);
}

TEST_F(Imprimir, LabelMeasuresConvertToTwipsAndUnusableOnesAreRefused)
{
    struct Caso {
        const char* texto;
        std::optional<qint32> twips;
    };
    const Caso casos[] = {{"3", 171}, {"70", 3990}, {"33", 1881}, {"2,5", 142}, {"2.5", 142}, {"0", 0},
                          {"574", 32718}, {"", std::nullopt}, {"abc", std::nullopt}, {"600", std::nullopt}};
    for (const Caso& c : casos)
        EXPECT_EQ(FrmImprimirForm::MilimetrosATwips(QString::fromUtf8(c.texto)), c.twips) << c.texto;

    modulo(QStringLiteral("FrmAdmCnt"));
    contacto("ID00001", "Muñoz", "Eva");
    fakes.dialogs.answer(platform::vbOK);
    imprimir(QStringLiteral("FrmAdmCnt"), [&](FrmImprimirForm& d) {
        opcion(d, "OpcImpre", 1);
        platform::control<QLineEdit>(d, QStringLiteral("TxtSaltoY"))->setText(QStringLiteral("mucho"));
        boton(d, "CmdOK")->click();
        EXPECT_TRUE(d.IsLoaded()) << "the dialog stays for the measure to be mended";
        boton(d, "CmdCancel")->click();
    });
    EXPECT_EQ(cajas(), QStringList{QStringLiteral("ERROR: La medida de Salto entre etiquetas ( Vertical ) no es valida.\r\n"
                                                  "Ingrese un numero de milimetros no mayor de 574. | Error de Datos..")});
    EXPECT_TRUE(fakes.printers.jobs().isEmpty());
}

TEST_F(Imprimir, AnEmptyTablePrintsAHeaderAndACountOfNoneAndNoLabels)
{
    modulo(QStringLiteral("FrmAdmMat"));
    imprimir(QStringLiteral("FrmAdmMat"), [&](FrmImprimirForm& d) {
        EXPECT_EQ(combo(d, "CmbDesde")->count(), 0);
        EXPECT_TRUE(combo(d, "CmbHasta")->currentText().isEmpty());
    });
    const PrintedJob job = trabajo();
    ASSERT_EQ(job.pages.size(), 1);
    EXPECT_EQ(en(job.pages[0], 0, 100)->text, QStringLiteral("LISTA DEL CATALOGO DE MATERIALES: "));
    EXPECT_EQ(en(job.pages[0], 0, 1500)->text, QStringLiteral("Cantidad de Registros Impresos: 0"));
    imprimir(QStringLiteral("FrmAdmMat"), [&](FrmImprimirForm& d) { opcion(d, "OpcImpre", 1); });
    EXPECT_EQ(fakes.printers.printed().size(), 1) << "labels of nothing print nothing";
}

// ---- real PDF files ---------------------------------------------------------------------

TEST_F(Imprimir, AContactsListGoesToAPdfInOrderWithItsRangeAndPages)
{
    modulo(QStringLiteral("FrmAdmCnt"));
    contacto("ID00001", "Gómez", "Luis");
    contacto("ID00002", "Ibáñez", "Ana María", true, {{"AGE_TELEF_PART", "4555-1234"}, {"AGE_EMAIL_PART", "ana@example.org"}});
    contacto("ID00003", "Iñíguez", "Íñigo", true, {{"AGE_CALLE", "Peñaloza"}, {"AGE_ALTURA", "77"}});
    contacto("ID00004", "Muñoz", "Eva");
    contacto("ID00005", "Núñez", "Río");
    aPdf();
    imprimir(QStringLiteral("FrmAdmCnt"), [&](FrmImprimirForm& d) {
        opcion(d, "OpcListas", 1);
        combo(d, "CmbDesde")->setCurrentText(QStringLiteral("Ibáñez"));
        combo(d, "CmbHasta")->setCurrentText(QStringLiteral("Muñoz"));
    });
    const QString pdf = pdfAbierto();
    ASSERT_TRUE(pdf.endsWith(QStringLiteral("/Temp/Listado de Contactos.pdf"))) << pdf.toStdString();
    const QStringList paginas = paginasPdf(pdf);
    ASSERT_EQ(paginas.size(), 1);
    const QString p = paginas.first();
    EXPECT_TRUE(p.contains(QRegularExpression(QStringLiteral("LISTA DE CONTACTOS DE: GENERAL +Fec\\.Emision")))) << p.toStdString();
    EXPECT_TRUE(p.contains(QRegularExpression(QStringLiteral("Hoja Nro\\. +: 1"))));
    EXPECT_TRUE(p.contains(QRegularExpression(QStringLiteral("Ibáñez +Ana María .*4555-1234 +ana@example\\.org"))));
    EXPECT_TRUE(p.contains(QRegularExpression(QStringLiteral("Iñíguez +Íñigo +Peñaloza 77"))));
    EXPECT_LT(p.indexOf(QStringLiteral("Ibáñez")), p.indexOf(QStringLiteral("Iñíguez")));
    EXPECT_LT(p.indexOf(QStringLiteral("Iñíguez")), p.indexOf(QStringLiteral("Muñoz")));
    EXPECT_FALSE(p.contains(QStringLiteral("Gómez")));
    EXPECT_FALSE(p.contains(QStringLiteral("Núñez")));
    EXPECT_TRUE(p.contains(QStringLiteral("Cantidad de Registros Impresos: 3")));
}

// The phone, mobile and address columns print whole values: a value that
// does not fit its column gets a smaller letter, and one too long even so
// takes more lines, pushing the next row down. The real PDF holds them whole.
TEST_F(Imprimir, PhonesAndStreetsPrintWholeOnTheList)
{
    modulo(QStringLiteral("FrmAdmCnt"));
    const QString calleLarga = QStringLiteral("Avenida Presidente Figueroa Alcorta Costanera");
    contacto("ID00001", "ALVAREZ", "Ana", true,
             {{"AGE_TELEF_PART", "011 4555-1234"}, {"AGE_CELU_PART", "011 15 5555-6789"}, {"AGE_CALLE", "Corrientes"},
              {"AGE_ALTURA", "1234"}, {"AGE_PISO", "5"}, {"AGE_DPTO", "B"}});
    contacto("ID00002", "BENITEZ", "Luis", true, {{"AGE_TELEF_PART", "4555"}, {"AGE_CALLE", calleLarga}, {"AGE_ALTURA", "3500"}});
    contacto("ID00003", "CASTRO", "Eva", true, {{"AGE_TELEF_PART", "4777-0000"}});
    imprimir(QStringLiteral("FrmAdmCnt"), [](FrmImprimirForm&) {});
    const auto hoja = trabajo().pages.value(0);

    // Row 1: every value whole; the ones wider than their column smaller.
    ASSERT_NE(enLinea(hoja, 6000, 1300), nullptr);
    EXPECT_EQ(enLinea(hoja, 6000, 1300)->text, "011 4555-1234");
    EXPECT_TRUE(enLinea(hoja, 6000, 1300)->bold);
    EXPECT_LT(enLinea(hoja, 6000, 1300)->size, 8);
    EXPECT_GE(enLinea(hoja, 6000, 1300)->size, 6);
    EXPECT_EQ(enLinea(hoja, 7000, 1300)->text, "011 15 5555-6789");
    EXPECT_EQ(enLinea(hoja, 4000, 1300)->text, "Corrientes 1234 5-B");
    // Row 2: a short phone keeps the list's size; the long street takes
    // lines of its own, and together they say the whole street.
    EXPECT_EQ(enLinea(hoja, 6000, 1500)->text, "4555");
    EXPECT_EQ(enLinea(hoja, 6000, 1500)->size, 8);
    double y3 = 1700;
    while (y3 < 3000 && !(enLinea(hoja, 0, y3) && enLinea(hoja, 0, y3)->text == "CASTRO"))
        y3 += 200;
    QStringList lineas;
    for (double y = 1500; y < y3; y += 200)
        if (enLinea(hoja, 4000, y))
            lineas << enLinea(hoja, 4000, y)->text;
    ASSERT_GE(lineas.size(), 2);
    EXPECT_EQ(lineas.join(' '), calleLarga + " 3500 -");
    // Row 3 comes right after the last line of row 2.
    EXPECT_EQ(y3, 1500 + 200 * lineas.size());
    EXPECT_EQ(enLinea(hoja, 6000, y3)->text, "4777-0000");

    // What a reader of the real PDF finds.
    aPdf();
    imprimir(QStringLiteral("FrmAdmCnt"), [](FrmImprimirForm&) {});
    const QString p = paginasPdf(pdfAbierto()).value(0);
    for (const char* entero : {"011 4555-1234", "011 15 5555-6789", "Corrientes 1234 5-B", "Figueroa", "Costanera"})
        EXPECT_TRUE(p.contains(QString::fromUtf8(entero))) << entero << "\n" << p.toStdString();
}

TEST_F(Imprimir, APdfNoProgramOpensIsNamedWithItsFullPath)
{
    modulo(QStringLiteral("FrmAdmCnt"));
    contacto("ID00001", "Gómez", "Luis");
    aPdf();
    fakes.desktop.setFailing(true);
    fakes.dialogs.answer(platform::vbOK);
    imprimir(QStringLiteral("FrmAdmCnt"), [&](FrmImprimirForm& d) { opcion(d, "OpcListas", 1); });
    const QString pdf = pdfAbierto();
    ASSERT_TRUE(pdf.endsWith(QStringLiteral("/Temp/Listado de Contactos.pdf"))) << pdf.toStdString();
    EXPECT_EQ(cajas().last(), QStringLiteral("ATENCION: El documento impreso (PDF) se grabó en:\r\n") + pdf
                                  + QStringLiteral("\r\npero no hay en este equipo un programa para abrir ese archivo. "
                                                   "| Archivo Grabado...."));
    EXPECT_TRUE(paginasPdf(pdf).value(0).contains(QStringLiteral("Gómez")));
}

TEST_F(Imprimir, MaterialLabelsGoToAPdfThreeToARow)
{
    modulo(QStringLiteral("FrmAdmMat"));
    db::Database base = principal();
    const char* filas[][6] = {{"L01", "Cien años de soledad", "García Márquez", "Sudamericana", "Novela", "LIBRO"},
                              {"L02", "Rayuela", "Cortázar", "Alfaguara", "Novela", "LIBRO"},
                              {"V01", "La ciénaga", "Martel", "Lita Stantic", "Drama", "VIDEO"},
                              {"V02", "Nueve reinas", "Bielinsky", "Patagonik", "Policial", "DVD"}};
    for (const auto& f : filas)
        agregar(base, QStringLiteral("DMaterial"),
                {{"DMAT_CODMAT", f[0]}, {"DMAT_TITULO", f[1]}, {"DMAT_AUTOR", f[2]}, {"DMAT_EDITOR", f[3]},
                 {"DMAT_GENERO", f[4]}, {"DMAT_TIPMAT", f[5]}, {"DMAT_DURACION", "120 min"}, {"DMAT_SELIMP", true}});
    aPdf();
    imprimir(QStringLiteral("FrmAdmMat"), [&](FrmImprimirForm& d) { opcion(d, "OpcImpre", 1); });
    const QStringList paginas = paginasPdf(pdfAbierto());
    ASSERT_EQ(paginas.size(), 1);
    const QString p = paginas.first();
    EXPECT_TRUE(p.contains(QRegularExpression(QStringLiteral("Cien años de soledad +Rayuela +La ciénaga")))) << p.toStdString();
    EXPECT_TRUE(p.contains(QRegularExpression(QStringLiteral("García Márquez +Cortázar +Martel"))));
    EXPECT_TRUE(p.contains(QRegularExpression(QStringLiteral("\\(LIBRO\\) +Cod: L01"))));
    EXPECT_LT(p.indexOf(QStringLiteral("La ciénaga")), p.indexOf(QStringLiteral("Nueve reinas")));
    EXPECT_TRUE(p.contains(QStringLiteral("D/T: 120 min")));
}

// ---- every printed column keeps to its own room ------------------------------------------

namespace {

// A word of a PDF's first page and its box, in points from the sheet's top
// left, as pdftotext -bbox reads it.
struct Palabra {
    QRectF caja;
    QString texto;
};

QList<Palabra> palabrasPdf(const QString& ruta)
{
    const auto run = testing_support::runTool(
        QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                      QStringLiteral("-l"), QStringLiteral("1"), ruta, QStringLiteral("-")});
    EXPECT_TRUE(run.started) << "pdftotext is missing: run scripts/install-deps";
    static const QRegularExpression palabra(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<Palabra> out;
    for (const auto& m : palabra.globalMatch(QString::fromUtf8(run.out))) {
        QString texto = m.captured(5);
        texto.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        texto.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        out.push_back({QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                              QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                       texto});
    }
    return out;
}

// Twips from the printable origin as points on the sheet: a quarter inch
// of margin, 20 twips a point.
double pt(double twips) { return 18 + twips / 20; }

// Two words printed over each other: side by side they share more than a
// hair, and up and down more than half the smaller one's height (the boxes
// pdftotext gives include the font's whole ascent and descent, so the lines
// of a list, 10 points apart, touch without covering each other).
bool encima(const QRectF& a, const QRectF& b)
{
    const double ancho = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
    const double alto = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    return ancho > 0.3 && alto > 0.5 * std::min(a.height(), b.height());
}

// A point in a place that its right and bottom sides leave out, so that
// places side by side share no point.
bool dentro(const QRectF& lugar, const QPointF& punto)
{
    return punto.x() >= lugar.left() && punto.x() < lugar.right() && punto.y() >= lugar.top()
           && punto.y() < lugar.bottom();
}

// The words of a place as a person reads them: line by line from the top
// (words whose tops lie within two points share a line), each from the left.
QString enOrden(QList<Palabra> palabras)
{
    std::sort(palabras.begin(), palabras.end(), [](const Palabra& a, const Palabra& b) { return a.caja.top() < b.caja.top(); });
    QStringList textos;
    for (qsizetype i = 0; i < palabras.size();) {
        qsizetype fin = i + 1;
        while (fin < palabras.size() && palabras[fin].caja.top() - palabras[i].caja.top() < 2)
            ++fin;
        std::sort(palabras.begin() + i, palabras.begin() + fin,
                  [](const Palabra& a, const Palabra& b) { return a.caja.left() < b.caja.left(); });
        for (; i < fin; ++i)
            textos << palabras[i].texto;
    }
    return textos.join(QLatin1Char(' '));
}

QString sinBlancos(QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); }

// Where one printed text must stay (points on the sheet): its words start
// inside `lugar` and end before its right side. A text printed whole reads
// as `texto`; one cut at its room reads as a beginning of it.
struct Celda {
    QRectF lugar;
    QString texto;
    bool entera = true;
};

} // namespace

// Texts as long as their fields take them, on lists and labels printed to a
// real PDF: no two words of the sheet overlap, none passes the printable
// edge, each column's words stay between its left side and the next
// column, and what each column says is its whole value (a list's column
// takes a smaller letter or more lines) or the beginning of it (a label's
// line, cut only where even a smaller letter does not fit its room).
TEST_F(Imprimir, EachPrintedColumnKeepsToItsOwnRoom)
{
    const QString titulo = QStringLiteral("MEMORIAS DEL GENERAL MANUEL BELGRANO, TOMO 2");
    const QString tituloLargo = QStringLiteral("HISTORIA GENERAL DE LAS COSAS DE NUEVA ESPAÑA Y MW");
    const QString autor = QStringLiteral("BERNARDINO DE SAHAGUN Y MONTES");
    const QString editor = QStringLiteral("EDITORIAL WALDHUTER MARTINEZ W");
    const QString genero = QStringLiteral("DOCUMENTAL HISTORICO Y MUSICAL");
    const QString apellido = QStringLiteral("FERNANDEZ DE CORDOBA Y MONTMORENCY DE LA TORRE MWW");
    const QString nombre = QStringLiteral("MARIA GUADALUPE DEL ROSARIO WILHELMINA MONTSERRATA");
    const QString calle = QStringLiteral("AVENIDA PRESIDENTE FIGUEROA ALCORTA COSTANERA MWWM");
    const QString telefono = QStringLiteral("011 4555-1234 int 99");
    const QString celular = QStringLiteral("+54 9 11 5555-6789 x");
    const QString correo = QStringLiteral("maria.fernandez.montmorency@estudio-juridico-williams.com.ar");
    const QString localidad = QStringLiteral("SAN MIGUEL DE TUCUMAN DEL MONTE WMW");
    const QString provincia = QStringLiteral("CIUDAD AUTONOMA DE B");
    for (const auto& [texto, largo] : {std::pair{titulo, 44}, {tituloLargo, 50}, {autor, 30}, {editor, 30}, {genero, 30},
                                       {apellido, 50}, {nombre, 50}, {calle, 50}, {telefono, 20}, {celular, 20},
                                       {correo, 60}, {localidad, 35}, {provincia, 20}})
        ASSERT_EQ(texto.size(), largo) << texto.toStdString();

    modulo(QStringLiteral("FrmAdmMat"));
    modulo(QStringLiteral("FrmAdmCnt"));
    db::Database materiales = principal();
    const auto material = [&](const QString& codigo, const QString& t, const QString& a, const QString& e,
                              const QString& g) {
        agregar(materiales, QStringLiteral("DMaterial"),
                {{"DMAT_CODMAT", codigo}, {"DMAT_TITULO", t}, {"DMAT_AUTOR", a}, {"DMAT_EDITOR", e}, {"DMAT_GENERO", g},
                 {"DMAT_TIPMAT", "LARGOMETRAJE WW"}, {"DMAT_DURACION", "135 MIN APROX W"}, {"DMAT_SELIMP", true}});
    };
    material("MAT-0001", titulo, autor, editor, genero);
    material("MAT-0002", QStringLiteral("RAYUELA"), QStringLiteral("CORTAZAR"), QStringLiteral("ALFAGUARA"),
             QStringLiteral("NOVELA"));
    for (const char* ident : {"ID00001", "ID00002", "ID00003"})
        contacto(QLatin1String(ident), apellido, nombre, true,
                 {{"AGE_CALLE", calle}, {"AGE_ALTURA", "12345"}, {"AGE_PISO", "10"}, {"AGE_DPTO", "B"},
                  {"AGE_TELEF_PART", telefono}, {"AGE_CELU_PART", celular}, {"AGE_EMAIL_PART", correo},
                  {"AGE_LOCALI", localidad}, {"AGE_PROV", provincia}, {"AGE_CODPOS", "B1640WWW"}, {"AGE_CHKMAIL", true}});
    aPdf();
    const double derecha = pt(platform::printer().ScaleWidth());

    // A list's columns, from the first row down to the footer: each column
    // runs to the next one, the last to the printable edge.
    const auto columnas = [&](const QList<double>& xs, const QStringList& textos) {
        QList<Celda> celdas;
        for (int i = 0; i < xs.size(); ++i)
            celdas.push_back({QRectF(QPointF(pt(xs[i]) - 0.5, pt(1300) - 3),
                                     QPointF(i + 1 < xs.size() ? pt(xs[i + 1]) - 0.5 : derecha, pt(15000))),
                              textos[i]});
        return celdas;
    };
    // The labels of the first row at the default measures, one list of
    // lines each: each line runs to the next label, the third label's to
    // the printable edge; the two lines shared by two texts split at 2300
    // twips.
    using Linea = std::tuple<int, int, QString>;
    const auto etiquetas = [&](const QList<QList<Linea>>& cada) {
        QList<Celda> celdas;
        for (int k = 0; k < cada.size(); ++k) {
            const QList<Linea>& lineas = cada[k];
            const double x = 171 + k * 3990;
            const double fin = k < 2 ? pt(x + 3990) - 0.5 : derecha;
            for (int i = 0; i < lineas.size(); ++i) {
                const auto& [dx, dy, texto] = lineas[i];
                double hasta = fin;
                if (i + 1 < lineas.size() && std::get<1>(lineas[i + 1]) == dy)
                    hasta = pt(x + std::get<0>(lineas[i + 1])) - 0.5;
                // What meets the sheet's printable edge may be cut there.
                celdas.push_back({QRectF(QPointF(pt(x + dx) - 0.5, pt(171 + dy) - 3), QPointF(hasta, pt(171 + dy) + 7)),
                                  texto, k < 2});
            }
        }
        return celdas;
    };
    const QString direccion = calle + QStringLiteral(" 12345 10-B");
    QList<QList<Linea>> porContacto;
    for (int k = 1; k <= 3; ++k)
        porContacto.push_back({{0, 0, apellido.left(20) + QStringLiteral(", ") + nombre.left(20)},
                               {0, 250, calle.left(20) + QStringLiteral(" 12345 10-B")},
                               {0, 500, localidad.left(30)},
                               {0, 700, provincia},
                               {0, 900, QStringLiteral("CP: (B1640WWW)")},
                               {2300, 900, QStringLiteral("Sec: ID0000%1").arg(k)}});
    const struct {
        const char* nombre;
        const char* modulo;
        bool etiquetas;
        QList<Celda> celdas;
    } casos[] = {
        {"catalogue list", "FrmAdmMat", false,
         columnas({0, 1500, 5000, 7000, 9000}, {QStringLiteral("MAT-0001MAT-0002"), titulo.left(40) + "RAYUELA",
                                                autor + "CORTAZAR", editor + "ALFAGUARA", genero + "NOVELA"})},
        {"contacts list", "FrmAdmCnt", false,
         columnas({0, 2000, 4000, 6000, 7000, 8100},
                  {apellido + apellido + apellido, nombre.left(17) + nombre.left(17) + nombre.left(17),
                   direccion + direccion + direccion, telefono + telefono + telefono, celular + celular + celular,
                   correo + correo + correo})},
        {"material labels", "FrmAdmMat", true,
         etiquetas({{{0, 0, titulo.left(38)},
                     {0, 250, genero},
                     {0, 600, autor},
                     {0, 900, editor.left(25)},
                     {2300, 900, QStringLiteral("D/T: 135 MIN APRO")},
                     {0, 1200, QStringLiteral("(LARGOMETRAJE WW)")},
                     {2300, 1200, QStringLiteral("Cod: MAT-0001")}},
                    {{0, 0, QStringLiteral("RAYUELA")},
                     {0, 250, QStringLiteral("NOVELA")},
                     {0, 600, QStringLiteral("CORTAZAR")},
                     {0, 900, QStringLiteral("ALFAGUARA")},
                     {2300, 900, QStringLiteral("D/T: 135 MIN APRO")},
                     {0, 1200, QStringLiteral("(LARGOMETRAJE WW)")},
                     {2300, 1200, QStringLiteral("Cod: MAT-0002")}}})},
        {"contact labels", "FrmAdmCnt", true, etiquetas(porContacto)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        imprimir(QLatin1String(c.modulo), [&](FrmImprimirForm& d) {
            if (c.etiquetas)
                opcion(d, "OpcImpre", 1);
        });
        const QString pdf = pdfAbierto();
        ASSERT_FALSE(pdf.isEmpty());
        const QList<Palabra> palabras = palabrasPdf(pdf);
        ASSERT_FALSE(palabras.isEmpty());

        for (int i = 0; i < palabras.size(); ++i) {
            const Palabra& p = palabras[i];
            EXPECT_GE(p.caja.left(), 18 - 0.5) << p.texto.toStdString();
            EXPECT_LE(p.caja.right(), derecha + 0.5) << p.texto.toStdString() << " runs off the sheet";
            for (int j = i + 1; j < palabras.size(); ++j)
                EXPECT_FALSE(encima(p.caja, palabras[j].caja))
                    << p.texto.toStdString() << " and " << palabras[j].texto.toStdString() << " overlap";
        }
        // A list's columns end at the rule over its footer.
        QList<Celda> celdas = c.celdas;
        if (!c.etiquetas)
            for (const Palabra& p : palabras)
                if (p.texto.startsWith(QLatin1Char('_')) && p.caja.top() > pt(1200))
                    for (Celda& celda : celdas)
                        celda.lugar.setBottom(std::min(celda.lugar.bottom(), p.caja.top() - 1));
        // The words of each cell, line by line from the top, each line
        // from the left.
        QList<QList<Palabra>> leidas(celdas.size());
        for (const Palabra& p : palabras) {
            for (int i = 0; i < celdas.size(); ++i)
                if (dentro(celdas[i].lugar, p.caja.topLeft())) {
                    EXPECT_LE(p.caja.right(), celdas[i].lugar.right() + 0.5)
                        << p.texto.toStdString() << " runs past its column, toward " << celdas[i].lugar.right();
                    leidas[i] << p;
                    break;
                }
        }
        for (int i = 0; i < celdas.size(); ++i) {
            const Celda& celda = celdas[i];
            const QString leido = sinBlancos(enOrden(leidas[i]));
            if (celda.entera)
                EXPECT_EQ(leido.toStdString(), sinBlancos(celda.texto).toStdString());
            else
                EXPECT_TRUE(!leido.isEmpty() && sinBlancos(celda.texto).startsWith(leido))
                    << leido.toStdString() << " is no beginning of " << celda.texto.toStdString();
        }
    }
}

// A surname longer than its column prints whole, in a smaller letter where
// it must, as the other columns print theirs; and a text printed in a
// smaller letter stands on the line of the rest of its row. The boxes
// pdftotext gives run from a letter's full ascent to its full descent, so
// on one line a smaller letter's box ends above the others' only by what
// its descent is shorter: a fifth of what its whole box is shorter, where
// a text raised off the line ends above them by all of it.
TEST_F(Imprimir, ALongSurnamePrintsWholeAndASmallerLetterKeepsItsRowsLine)
{
    modulo(QStringLiteral("FrmAdmCnt"));
    const QString apellido = QStringLiteral("ÑÚÑEZ DE CASTAÑEDA");
    contacto("ID00001", apellido, "Gonzalo", true,
             {{"AGE_TELEF_PART", "011 4555-1234"}, {"AGE_CALLE", "Corrientes"}, {"AGE_ALTURA", "1234"}});
    contacto("ID00002", "ALVAREZ", "Ana", true, {{"AGE_TELEF_PART", "4555"}});
    aPdf();
    imprimir(QStringLiteral("FrmAdmCnt"), [](FrmImprimirForm&) {});
    const QList<Palabra> palabras = palabrasPdf(pdfAbierto());
    const auto palabra = [&](const QString& texto) {
        for (const Palabra& p : palabras)
            if (p.texto == texto)
                return p;
        ADD_FAILURE() << texto.toStdString() << " is not printed";
        return Palabra{};
    };
    const Palabra siguiente = palabra(QStringLiteral("ALVAREZ"));

    // The first row's surname, from its column, up to the next row.
    QList<Palabra> delApellido;
    for (const Palabra& p : palabras)
        if (p.caja.left() < pt(2000) - 0.5 && p.caja.top() >= pt(1300) - 3 && p.caja.top() < siguiente.caja.top())
            delApellido << p;
    EXPECT_EQ(sinBlancos(enOrden(delApellido)).toStdString(), sinBlancos(apellido).toStdString());

    // The row's line: the name keeps the list's letter; the phone takes a
    // smaller one to fit its column.
    const Palabra nombre = palabra(QStringLiteral("Gonzalo"));
    const Palabra calle = palabra(QStringLiteral("Corrientes"));
    EXPECT_NEAR(nombre.caja.bottom(), calle.caja.bottom(), 0.1);
    QList<Palabra> enLaFila = {palabra(QStringLiteral("011")), palabra(QStringLiteral("4555-1234"))};
    EXPECT_LT(enLaFila.first().caja.height(), nombre.caja.height() - 0.5) << "the phone is not printed smaller";
    enLaFila << delApellido;
    for (const Palabra& p : enLaFila) {
        SCOPED_TRACE(p.texto.toStdString());
        const double menor = nombre.caja.height() - p.caja.height();
        EXPECT_NEAR(p.caja.bottom(), nombre.caja.bottom() - menor / 5, 0.1 + menor / 10)
            << "a box " << menor << " pt shorter than the name's ends " << nombre.caja.bottom() - p.caja.bottom()
            << " pt above it";
    }
}
