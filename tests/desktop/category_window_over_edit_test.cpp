// The category window opened over a contact being changed (the yellow
// category banner clicked while typing): what the window does leaves the
// contact's edit as the person left it. Activating another category asks
// the one question about the record left unsaved, and No keeps it, with
// Contactos in front; a new category made or another deleted goes on
// without touching the edit, and one written over the category being
// edited asks first. Nothing the person typed is stored.
#include "module_editors.h"

#include "contacts/FrmCntId.h"
#include "platform/widgets/data_control.h"
#include "shared/globales.h"
#include "support/x_input.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace {

const QString kPregunta = QStringLiteral(
    "ATENCION: Hay un registro sin grabar en Contactos.\nSi continúa, lo ingresado se descartará.\n"
    "¿Desea descartarlo y continuar? | Registros sin grabar.....");

// What the person does in the category window once Trabajo is chosen in it.
enum class Orden {
    ActivarNo,          // "Activar Categ.", No to the question
    ActivarSi,          // "Activar Categ.", Sí to the question
    CopiarNueva,        // "Copiar Categ." into a new category AMIGOS, keeping its contacts
    CopiarSobreGeneral, // "Copiar Categ." over GENERAL, the category being edited: Sí, then No
    Borrar,             // "Borrar Categ.", Sí
};

struct Caso {
    const char* nombre;
    Orden orden;
    bool pregunta;  // the question about the unsaved record is asked
    bool descarta;  // and the edit goes
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

class VentanaSobreEdicion : public ConEditores, public ::testing::WithParamInterface<Caso> {
protected:
    // What the contacts form shows of its category (file names are matched
    // without regard to case).
    static QString estado(platform::Form& f)
    {
        const QString archivo =
            QFileInfo(ctl<platform::DataControl>(f, QStringLiteral("DtAgenda"))->DatabaseName()).fileName().toUpper();
        return QStringLiteral("banner %1, current %2, grid on %3")
            .arg(ctl<QLabel>(f, QStringLiteral("LblAplica"))->text(), GL_Categoria, archivo);
    }
    QString archivo(const char* nombre) const { return carpeta() + QStringLiteral("Ids/") + QLatin1String(nombre); }
};

} // namespace

TEST_P(VentanaSobreEdicion, TheContactBeingChangedStaysAsThePersonLeftIt)
{
    const Caso& c = GetParam();
    platform::Form& f = abrirModulo(QStringLiteral("Contactos"));
    const QString antes = estado(f);
    ASSERT_EQ(antes.toStdString(), "banner GENERAL, current GENERAL, grid on GENERAL.MDB");
    const QString identificador = ctl<QLabel>(f, QStringLiteral("LblIdent"))->text();
    const QString consulta = QStringLiteral("Select * From DContactos Where AGE_IDENT = '%1'").arg(identificador);
    const QString apellido = valorCategoria(consulta, QStringLiteral("AGE_APELLIDO"));
    const qint64 tamanoTrabajo = QFileInfo(archivo("Trabajo.mdb")).size();
    const QStringList deTrabajo = valoresCategoria(QStringLiteral("Select * From DContactos Order by AGE_IDENT"),
                                                   QStringLiteral("AGE_APELLIDO"), QStringLiteral("Trabajo"));
    const QPointer<QWidget> caja = comenzar(f, kContactos);
    ASSERT_TRUE(caja);

    FrmCntIdForm& d = FrmCntId();
    const bool vista = enVentana(d, [&] { clic(ctl(f, QStringLiteral("LblAplica"))); }, [&] {
        elegirCategoria(d, QStringLiteral("Trabajo.mdb"));
        EXPECT_EQ(ctl<QLabel>(f, QStringLiteral("LblAplica"))->text().toStdString(), "GENERAL")
            << "the banner over the contact being changed names another category";
        switch (c.orden) {
        case Orden::ActivarNo:
        case Orden::ActivarSi:
            responder({c.descarta ? QStringLiteral("{s}") : QStringLiteral("{n}")});
            clic(ctl(d, QStringLiteral("CmdActivar")));
            break;
        case Orden::CopiarNueva:
            // Sí keeps the copied contacts.
            responder({QStringLiteral("{s}")});
            copiarCategoriaComo(d, QStringLiteral("AMIGOS"));
            EXPECT_TRUE(QFileInfo::exists(archivo("AMIGOS.mdb"))) << cajas().join(QLatin1Char('\n')).toStdString();
            break;
        case Orden::CopiarSobreGeneral:
            // Sí to writing over GENERAL, No to giving the record up.
            responder({QStringLiteral("{s}"), QStringLiteral("{n}")});
            copiarCategoriaComo(d, QStringLiteral("GENERAL"));
            break;
        case Orden::Borrar:
            responder({QStringLiteral("{Return}")});
            clic(ctl(d, QStringLiteral("CmdKill")));
            EXPECT_TRUE(esperar([&] { return !QFileInfo::exists(archivo("Trabajo.mdb")); }))
                << cajas().join(QLatin1Char('\n')).toStdString();
            break;
        }
        calma();
        // What is left open is closed as its close box closes it.
        if (d.IsLoaded())
            x_input::close(d.windowIfLoaded()->winId());
        EXPECT_TRUE(esperar([&] { return !d.IsLoaded(); })) << "the category window stayed open";
    });
    ASSERT_TRUE(vista) << "the category window never came up";
    calma();
    EXPECT_EQ(cajasCon(kPregunta), c.pregunta ? 1 : 0) << cajas().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(guardados(kContactos).isEmpty()) << "the typing was stored";
    EXPECT_EQ(valorCategoria(consulta, QStringLiteral("AGE_APELLIDO")).toStdString(), apellido.toStdString());
    if (c.orden != Orden::Borrar) {
        EXPECT_EQ(QFileInfo(archivo("Trabajo.mdb")).size(), tamanoTrabajo);
        EXPECT_EQ(valoresCategoria(QStringLiteral("Select * From DContactos Order by AGE_IDENT"),
                                   QStringLiteral("AGE_APELLIDO"), QStringLiteral("Trabajo")),
                  deTrabajo);
    }
    if (c.orden == Orden::CopiarSobreGeneral)
        EXPECT_TRUE(valoresCategoria(QStringLiteral("Select * From DContactos Where AGE_APELLIDO = '%1'")
                                         .arg(QString(deTrabajo.value(0)).replace(QLatin1Char('\''), QStringLiteral("''"))),
                                     QStringLiteral("AGE_APELLIDO"))
                        .isEmpty())
            << "GENERAL was written over with Trabajo under the open record";

    if (c.descarta) {
        // The record given up; Contactos shows the category activated.
        EXPECT_TRUE(esperar([&] { return esLaActiva(f) && GL_ModoEdicion == 0; }));
        EXPECT_EQ(estado(f).toStdString(), "banner TRABAJO, current TRABAJO, grid on TRABAJO.MDB");
        return;
    }
    // Contactos in front as the person left it: the change open, the
    // typing in its box, the category it was changed in.
    ASSERT_TRUE(caja) << "the contacts form was closed";
    EXPECT_TRUE(esperar([&] { return esLaActiva(f) && tieneElTeclado(QApplication::activeWindow()); }))
        << "Contactos is not in front";
    EXPECT_EQ(GL_ModoEdicion, 2) << "the change was ended";
    EXPECT_EQ(textoDe(caja).toStdString(), kTexto.toStdString());
    EXPECT_TRUE(ctl(f, QStringLiteral("CmdOK"))->isEnabled());
    EXPECT_EQ(estado(f).toStdString(), antes.toStdString());
    EXPECT_EQ(foco(), caja.data()) << "the focus is not back in the box";

    // The person's own Cancel ends it, and nothing was stored.
    clic(ctl(f, QStringLiteral("CmdCancel")));
    EXPECT_TRUE(esperar([&] { return GL_ModoEdicion == 0; }));
    EXPECT_TRUE(guardados(kContactos).isEmpty());
    EXPECT_EQ(valorCategoria(consulta, QStringLiteral("AGE_APELLIDO")).toStdString(), apellido.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Ordenes, VentanaSobreEdicion,
                         ::testing::Values(Caso{"ActivarNo", Orden::ActivarNo, true, false},
                                           Caso{"ActivarSi", Orden::ActivarSi, true, true},
                                           Caso{"CopiarNueva", Orden::CopiarNueva, false, false},
                                           Caso{"CopiarSobreGeneral", Orden::CopiarSobreGeneral, true, false},
                                           Caso{"Borrar", Orden::Borrar, false, false}),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });
