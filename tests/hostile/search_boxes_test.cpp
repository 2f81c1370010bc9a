// Every search box of the program typed into with hostile texts: quotes,
// brackets, the engine's and SQLite's wildcards, statement ends and comment
// marks, accents and Ñ, and a text of 10,000 characters. Each box runs over
// a real program folder whose searched field holds exactly those
// characters, and must list the right rows (or none), show no message, keep
// its list and grid in step, and still find a plain text afterwards.
#include "search_boxes_fixture.h"

#include "accessories/FrmHelp.h"
#include "accessories/FrmLibMemo.h"
#include "administration/FrmAdmAdm.h"
#include "anniversaries/FrmAdmAniv.h"
#include "catalogue/FrmAdmMat.h"
#include "catalogue/FrmMatXMat.h"
#include "communications/FrmLLamados.h"
#include "communications/FrmSysMail.h"
#include "communications/ModMail.h"
#include "contacts/FrmAdmCnt.h"
#include "contacts/FrmCntId.h"
#include "contacts/FrmLocalidades.h"
#include "contacts/FrmVincular.h"
#include "frame/MDITalven.h"
#include "planner/FrmAdmActiv.h"
#include "planner/FrmTipoAct.h"
#include "platform/db/recordset.h"
#include "platform/forms/controls.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/filelists.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/richtextbox.h"
#include "platform/widgets/toolbar.h"
#include "shared/globales.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

using namespace search_boxes;

namespace {

void pulsar(platform::Form& f, int boton)
{
    platform::Toolbar* barra = platform::control<platform::Toolbar>(f, QStringLiteral("TBar"));
    ASSERT_TRUE(barra && barra->ButtonEnabled(boton)) << boton;
    barra->buttonWidget(boton)->click();
    QCoreApplication::processEvents();
}

// A window shown, or brought forward, before each search.
template <class F>
std::function<platform::Form&()> mostrada(F& (*ventana)())
{
    return [ventana]() -> platform::Form& {
        F& v = ventana();
        v.Show();
        return v;
    };
}

// The searched field's values over the list, sorted, as text.
std::string comoTexto(QStringList lista)
{
    lista.sort();
    return lista.join(QLatin1Char('|')).toStdString();
}

// A module form's search box: opened by `abrirCaja`, the text typed and
// Enter pressed; the rows the list then shows. Where a click on a column
// title keeps the search (`ordenar`), the list sorted by the searched field
// still holds the same rows.
Caja cajaDeModulo(const QString& nombre, platform::Form& form, const char* fuente, const char* campo,
                  QStringList valores, Modo modo, std::function<void()> abrirCaja, bool ordenar = false)
{
    auto buscar = [&form, fuente, campo, abrirCaja, ordenar](const QString& texto) {
        activar(form);
        abrirCaja();
        auto* caja = platform::control<QComboBox>(form, QStringLiteral("CmbBusca"));
        if (!caja || !caja->isEnabled()) {
            ADD_FAILURE() << "the search box is not open";
            return Resultado{};
        }
        caja->setEditText(texto);
        QTest::keyClick(caja->lineEdit(), Qt::Key_Return);
        platform::DataControl* d = platform::control<platform::DataControl>(form, QLatin1String(fuente));
        platform::DBGrid* g = platform::control<platform::DBGrid>(form, QStringLiteral("DBGrid0"));
        comprobarGrilla(*d, *g);
        const QStringList lista = filas(*d, QLatin1String(campo));
        // One letter or none in the box sorts the whole list instead.
        if (ordenar && texto.size() >= 2) {
            for (int col = 0; col < g->ColumnCount(); ++col)
                if (g->Columns(col).DataField == QLatin1String(campo))
                    emit g->HeadClick(col);
            comprobarGrilla(*d, *g);
            EXPECT_EQ(comoTexto(filas(*d, QLatin1String(campo))), comoTexto(lista)) << "the sort lost the search";
        }
        return Resultado{lista, {}};
    };
    return {nombre, modo, std::move(valores), buscar};
}

// A find in a rich-text window, always a new one: `buscar` asks for the
// text and selects the first hit.
Caja cajaDeTexto(const QString& nombre, platform::RichTextBox* caja, testing_support::FakeDialogs& dialogos,
                 std::function<void()> buscar)
{
    auto encontrar = [caja, &dialogos, buscar](const QString& texto) {
        GL_PosBusqueda = 1;
        caja->setSelStart(0);
        caja->setSelLength(0);
        dialogos.type(texto);
        buscar();
        return Resultado{{caja->SelText()}, caja->Text()};
    };
    return {nombre, Modo::EnTexto, {}, encontrar};
}

} // namespace

TEST_F(SearchBoxes, Contacts)
{
    FrmAdmCntForm& f = abrirModulo<FrmAdmCntForm>(QStringLiteral("Contactos"));
    const QStringList apellidos = valoresMayusculas();
    recorrer(cajaDeModulo("contactos", f, "DtAgenda", "AGE_APELLIDO", apellidos, Modo::ContienePatron,
                          [&] { pulsar(f, 10); }, true));
    recorrer(cajaBuscar("contactos, Buscar", f, [&] { f.Buscar(); }, "DtAgenda", "AGE_APELLIDO", apellidos));
    recorrer(cajaGlobal("contactos, Vista Global", f, [&] { f.Ver(); }, "DtAgenda", "AGE_APELLIDO", 1, apellidos));

    // The category dialog's contact list.
    fakes.dialogs.onModal(QStringLiteral("FrmCntId"), [&](platform::Form& d) {
        platform::control<platform::FileList>(d, QStringLiteral("File1"))->setFileName(QStringLiteral("General.mdb"));
        recorrer(cajaF3("categorías", [&]() -> platform::Form& { return d; }, "DtAgendaO", "AGE_APELLIDO", 1,
                        apellidos, Modo::DesdeValor));
        d.Unload();
    });
    pulsar(f, 13);

    // The localities and countries editors.
    recorrer(cajaF3("localidades", mostrada(FrmLocalidades), "DtLocalidades", "TLOC_NOMBRE", 0, valoresUnicos(),
                    Modo::DesdeValor));
    recorrer(cajaF3("países", mostrada(FrmPaises), "DtPaises", "TPAI_NOMBRE", 0, apellidos, Modo::DesdeValor));
}

TEST_F(SearchBoxes, PlannerAndTheLinkPicker)
{
    FrmAdmActivForm& f = abrirModulo<FrmAdmActivForm>(QStringLiteral("Planificador"));
    recorrer(cajaDeModulo("planificador", f, "DtActividad", "ACT_ACTIVIDAD", valores(), Modo::ContienePatron,
                          [&] { f.Buscar(); }));
    recorrer(cajaF3("tipos de actividad", mostrada(FrmTipoAct), "DtTipoAct", "TTACT_NOMBRE", 0, valoresUnicos(),
                    Modo::DesdeValor));

    fakes.dialogs.onModal(QStringLiteral("FrmVincular"), [&](platform::Form& p) {
        platform::control<platform::FileList>(p, QStringLiteral("File1"))->setFileName(QStringLiteral("General.mdb"));
        recorrer(cajaF3("vincular", [&]() -> platform::Form& { return p; }, "DtAgendaO", "AGE_APELLIDO", 1,
                        valoresMayusculas(), Modo::DesdeValor));
        p.Unload();
    });
    FrmVincular().LK_Form = &f;
    FrmVincular().Show(platform::vbModal);
}

TEST_F(SearchBoxes, Anniversaries)
{
    FrmAdmAnivForm& f = abrirModulo<FrmAdmAnivForm>(QStringLiteral("Aniversarios"));
    // Here what the user types is taken literally, wildcards included.
    recorrer(cajaDeModulo("aniversarios", f, "DtAniversario", "ANI_MOTIVO", valores(), Modo::Contiene,
                          [&] { f.Buscar(); }));
}

TEST_F(SearchBoxes, Administration)
{
    FrmAdmAdmForm& f = abrirModulo<FrmAdmAdmForm>(QStringLiteral("Administracion"));
    recorrer(cajaDeModulo("administración", f, "DTAdmin", "DADM_EMPRESA", valores(), Modo::ContienePatron,
                          [&] { pulsar(f, 8); }));
    recorrer(cajaBuscar("administración, Buscar", f, [&] { f.Buscar(); }, "DTAdmin", "DADM_EMPRESA", valores()));
    recorrer(cajaGlobal("administración, Vista Global", f, [&] { f.Ver(); }, "DTAdmin", "DADM_EMPRESA", 1,
                        valores()));
}

TEST_F(SearchBoxes, Catalogue)
{
    FrmAdmMatForm& f = abrirModulo<FrmAdmMatForm>(QStringLiteral("Catalogador"));
    recorrer(cajaDeModulo("catálogo", f, "DtMaterial", "DMAT_TITULO", valores(), Modo::ContienePatron,
                          [&] { pulsar(f, 10); }, true));

    // The search in the contents of the material found, with the same text.
    auto* cuerpo = platform::control<QTextEdit>(f, QStringLiteral("TxtCuerpo"));
    auto* enContenido = platform::control<QAbstractButton>(f, QStringLiteral("CmdBuscarStr"));
    auto buscarEnContenido = [&](const QString& texto) {
        activar(f);
        pulsar(f, 10);
        auto* caja = platform::control<QComboBox>(f, QStringLiteral("CmbBusca"));
        caja->setEditText(texto);
        QTest::keyClick(caja->lineEdit(), Qt::Key_Return);
        QTextCursor sinSeleccion = cuerpo->textCursor();
        sinSeleccion.clearSelection();
        cuerpo->setTextCursor(sinSeleccion);
        if (enContenido->isVisibleTo(f.windowIfLoaded()))
            enContenido->click();
        return Resultado{{cuerpo->textCursor().selectedText()}, cuerpo->toPlainText()};
    };
    recorrer({"catálogo, contenido", Modo::EnTexto, {}, buscarEnContenido});

    recorrer(cajaBuscar("catálogo, Buscar", f, [&] { f.Buscar(); }, "DtMaterial", "DMAT_TITULO", valores()));
    recorrer(cajaGlobal("catálogo, Vista Global", f, [&] { f.Ver(); }, "DtMaterial", "DMAT_TITULO", 1, valores()));

    // The summary's title filter, then its contents filter.
    for (const bool porContenido : {false, true}) {
        auto filtrar = [&](const QString& texto) {
            if (!FrmMatXMat().IsLoaded()) {
                f.VerSeleccion(QString());
                EXPECT_TRUE(QTest::qWaitFor([&] { return FrmMatXMat().defaultButton() != nullptr; }, 3000));
            }
            FrmMatXMatForm& r = FrmMatXMat();
            auto* titulo = platform::control<QComboBox>(r, QStringLiteral("CmbTitulo"));
            auto* contenido = platform::control<QTextEdit>(r, QStringLiteral("TxtCuerpo"));
            titulo->setEditText(porContenido ? QString() : texto);
            contenido->setPlainText(porContenido ? texto : QString());
            platform::control<QPushButton>(r, QStringLiteral("CmdOK"))->click();
            QStringList titulos;
            platform::FlexGrid* g = r.grilla();
            for (int fila = 1; fila < g->Rows(); ++fila)
                titulos << g->TextMatrix(fila, 1);
            return Resultado{titulos, {}};
        };
        recorrer({porContenido ? "resumen, contenido" : "resumen, título", Modo::ContienePatron, valores(), filtrar});
    }
}

TEST_F(SearchBoxes, CallLogAndMailCandidates)
{
    MDITalven().Show();
    recorrer(cajaF3("cuaderno de llamados", mostrada(FrmLLamados), "DtLLamados", "MRC_NOMBRE", 1, valores(),
                    Modo::ContienePatron));

    AbrirCorreo(nullptr, &FrmSysMail(), 0, QStringLiteral("GENERAL"), QString(), QStringLiteral("Hola"),
                QStringLiteral("Hola"), db::Database(), db::Recordset(), QStringLiteral("DContactos"), 1, 0, 1, 2, 16,
                4, 24, 0, 0, 0);
    FrmSysMailForm& m = FrmSysMail();
    activar(m);
    platform::FlexGrid* candidatos = platform::control<platform::FlexGrid>(m, QStringLiteral("FlxGrd0"));
    ASSERT_GT(candidatos->Rows(), 2);
    // From the second candidate, so that a search that finds nothing shows
    // by leaving it current.
    auto buscarCandidato = [&](const QString& texto) {
        candidatos->setRow(2);
        const QString antes = candidatos->TextMatrix(2, 0);
        fakes.dialogs.type(texto);
        QTest::keyClick(candidatos, Qt::Key_F3);
        return Resultado{{candidatos->TextMatrix(candidatos->Row(), 0), antes}, {}};
    };
    recorrer({"candidatos de correo", Modo::Prefijo, valoresMayusculas(), buscarCandidato});
}

TEST_F(SearchBoxes, ManualAndMemo)
{
    FrmHelpForm& h = FrmHelp();
    h.Show();
    activar(h);
    recorrer(cajaDeTexto("manual", h.texto(), fakes.dialogs, [&] { h.CmdBuscarStr_Click(); }));

    GL_ArchivoMemo = carpeta() + QStringLiteral("Memos/Memo.rtf");
    FrmLibMemoForm& m = FrmLibMemo();
    m.Show();
    activar(m);
    recorrer(cajaDeTexto("memo", m.texto(), fakes.dialogs, [&] { m.TBar_ButtonClick(8); }));
}

// F3 in the table browser on every column, whatever its type (text, date,
// yes/no, number): a hostile answer finds what it finds, never a message.
TEST_F(SearchBoxes, TheBrowserSearchesEveryColumnWithoutAMessage)
{
    FrmAdmCntForm& f = abrirModulo<FrmAdmCntForm>(QStringLiteral("Contactos"));
    fakes.dialogs.onModal(QStringLiteral("FrmLibGlobal"), [&](platform::Form& g) {
        activar(g);
        auto* rejilla = platform::control<platform::DBGrid>(g, QStringLiteral("DBGrid0"));
        auto* tabla = platform::control<platform::DataControl>(g, QStringLiteral("DtTabla"));
        QTableView* vista = rejilla->view();
        for (int col = 0; col < rejilla->ColumnCount(); ++col) {
            for (const QString& texto : {QStringLiteral("o'brien"), QStringLiteral("[;--%_*\"")}) {
                SCOPED_TRACE(QStringLiteral("%1 / %2").arg(rejilla->Columns(col).DataField, texto).toStdString());
                vista->setCurrentIndex(vista->model()->index(0, col));
                fakes.dialogs.type(texto);
                QTest::keyClick(vista, Qt::Key_F3);
                comprobarGrilla(*tabla, *rejilla);
                EXPECT_EQ(rejilla->Col(), col);
            }
        }
        g.Unload();
    });
    f.Ver();
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty()) << fakes.dialogs.messages().first().text.toStdString();
}
