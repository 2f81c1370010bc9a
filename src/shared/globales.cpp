/*
 * Defines the program-wide variables with their start values, and resetGlobals returns each one to
 * that same value. Also keeps the program folder and turns the band colour into a QColor for
 * painting. FijarCarpetaPrograma stores the folder with a trailing slash and points the platform's
 * scratch folder at its Temp/ subfolder, so printouts and workbooks made afterwards land there.
 * The folder lives in a function-local static that resetGlobals does not touch.
 */
#include "shared/globales.h"

#include "platform/forms/form.h"
#include "platform/services/services.h"
#include "platform/services/workbook.h"

#include <algorithm>

namespace {

// A function-local static is built on first use, so it exists even if another global's initialiser
// reads the folder first.
QString& programFolder()
{
    static QString folder;
    return folder;
}

// The date a date variable holds before anything is stored in it.
QDate zeroDate() { return QDate(1899, 12, 30); }

} // namespace

// Returns the folder as last stored; it is empty until FijarCarpetaPrograma has run.
QString CarpetaPrograma() { return programFolder(); }

void FijarCarpetaPrograma(const QString& carpeta)
{
    QString folder = carpeta;
    // The slash is added only when missing, so "C:/Prog" and "C:/Prog/" both store "C:/Prog/". An
    // empty argument becomes "/".
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    programFolder() = folder;
    // Printouts, workbooks and mail attachments go to the folder's Temp/.
    platform::setScratchFolder(folder + QStringLiteral("Temp/"));
}

QColor ColorDe(const ColorRGB& color)
{
    // Each component is held to 0..255 only for painting, so {265, -5, 120} paints as (255, 0,
    // 120). GL_ColorFila itself keeps its unclamped values for the next shading step.
    auto clamp = [](qint16 v) { return std::clamp<int>(v, 0, 255); };
    return QColor(clamp(color.Rojo), clamp(color.Verde), clamp(color.Azul));
}

// Default-constructed handles and recordsets are the unset state that the on-demand openers look
// for.
db::Database GL_DBPrincipal;
db::Database GL_DBCategoria;
QString GL_CarpetaBase;
QString GL_ArchivoBase;
QString GL_RutaBase;
db::Recordset GL_RsDActividad;
db::Recordset GL_RsDAniversario;
db::Recordset GL_RsDAdmin;
db::Recordset GL_RsDMaterial;
db::Recordset GL_RsTEmpresas;
db::Recordset GL_RsTFOPA;
db::Recordset GL_RsTBancos;
db::Recordset GL_RsTTipoDoc;
db::Recordset GL_RsTTipoAct;
db::Recordset GL_RsTEntrevistas;
db::Recordset GL_RsTEventos;
db::Recordset GL_RsTProyectos;
db::Recordset GL_RsTCanales;
db::Recordset GL_RsTCursos;
db::Recordset GL_RsTDocentes;
db::Recordset GL_RsTGenero;
db::Recordset GL_RsTTipoMat;
db::Recordset GL_RsTAutores;
db::Recordset GL_RsTEditores;
db::Recordset GL_RsTHMundo;
db::Recordset GL_RsDContactos;
db::Recordset GL_RsTLocalidades;
db::Recordset GL_RsTPaises;
db::Recordset GL_RsTLLamados;
db::Recordset GL_RsTFavoritos;
db::Recordset GL_RsTInmediato;
db::Recordset GL_RsConsulta;

qint16 GL_Respuesta = 0;

QString GL_Usuario;
QString GL_IdInicio;
qint16 GL_PortModem = 0;
qint32 GL_Velocidad = 0;
QString GL_Prefijo;
QString GL_Modo;
QString GL_IdUsuario;
QString GL_Aviso1;
QString GL_Aviso2;
qint16 GL_DsActv = 0;
qint16 GL_DsAniv = 0;
qint16 GL_DsVtoA = 0;
qint16 GL_DsVtoS = 0;
qint16 GL_Inicio = 0;
QString GL_PgmMail;
QString GL_PgmINet;
qint16 GL_MGraf = 0;

QString GL_Categoria;
QString GL_CategoriaAnterior;
// Starts in browsing. EditMode::write sets this together with the form's own copy of the mode.
ModoEdicion GL_ModoEdicion = ModoNavegar;
bool GL_MostrarAvisosHoy = false;
bool GL_AppActiva = false;
bool GL_GrabarSinPreguntar = false;
qint16 GL_TablaVacia = 0;
qint16 GL_RespPrimerRegistro = 0;
QString GL_CarpetaImagenes;
QString GL_RutaImagenes;
qint16 GL_EstadoSlide = 0;
QString GL_Filtro;
QString GL_ArchivoElegido;
QString GL_ArchivoOrigen;
QString GL_ArchivoDestino;
QString GL_ArchivoMemo;
qint32 GL_DifAncho = 0;
qint32 GL_DifAlto = 0;
// QTime(0, 0) is a valid midnight, not a null time, so each advance reads as zero minutes until it
// is set.
QTime GL_AnticipoAviso1(0, 0);
QTime GL_AnticipoAviso2(0, 0);
QString GL_CorreoDestino;
bool GL_HayMapas = false;
qint16 GL_LargoNombre = 0;
QString GL_NumeroMarcar;
QString GL_NombreMarcar;
QString GL_MotivoMarcar;
bool GL_MarcandoTelefono = false;
qint32 GL_ContadorMemos = 0;
qint32 GL_MemosAbiertos = 0;
qint32 GL_LeftMemo = 0;
qint32 GL_TopMemo = 0;
bool GL_RelojAbierto = false;
bool GL_ComaDecimal = false;

qint32 GL_Indice = 0;
qint32 GL_Indice2 = 0;
qint32 GL_Indice4 = 0;
qint32 GL_ColGrilla = 0;
qint32 GL_FilaGrilla = 0;
qint32 GL_UltColGrilla = 0;
qint32 GL_ColCambioMes = 0;
qint32 GL_CantRegistros = 0;
qint32 GL_Posicion = 0;
QString GL_CuartoActual;
// Unlike GL_FechaMov, which starts as a null QDate, this starts as a real date, so isValid() is
// true from the start.
QDate GL_Fecha = zeroDate();
qint32 GL_Dia = 0;
// All three components start at 0. Red 0 is at most 200, so the first shading step of SombrearFila
// moves the band lighter: 0 becomes 5.
ColorRGB GL_ColorFila;
qint32 GL_PosBusqueda = 0;
qint16 GL_LibroExcel = 0;
// No application, null workbook and sheet pointers, and start row 0.
PlanillaExcel GL_PlanillaDatos;
PlanillaExcel GL_PlanillaGrilla;
qint32 GL_FilaExcel = 0;
qint32 GL_ColExcel = 0;
// QPointer reads as null once that form is destroyed, so it never points at a deleted print
// dialog.
QPointer<platform::Form> GL_FrmImp;
qint16 GL_OrdenImp = 0;
qint32 GL_InicX = 0;
qint32 GL_InicY = 0;
qint32 GL_SaltoX = 0;
qint32 GL_SaltoY = 0;
qint32 GL_PosX = 0;
qint32 GL_PosY = 0;
qint32 GL_CantImpresos = 0;
qint32 GL_HojaNro = 0;

qint16 GL_VistaPlanificador = 0;
qint16 GL_DiaGrilla = 0;
qint16 GL_MesGrilla = 0;
qint16 GL_AnioGrilla = 0;
qint16 GL_SemanaGrilla = 0;
bool GL_CambioMes = false;
bool GL_ModoGrafico = false;
qint16 GL_MesGrafico = 0;
QString GL_TextoCelda;
qint16 GL_AnioGrafico = 0;

qint32 GL_Mes = 0;
qint16 GL_MesHoy = 0;
qint16 GL_CantMeses = 0;
QString GL_EmpresaCorte;
TotalExacto GL_TotalesEmpresa[3] = {0, 0, 0};
qint16 GL_MesColumna = 0;

qint16 GL_OptFecha = 0;
qint16 GL_OptEstado = 0;
QDate GL_FechaMov;

qint32 GL_FilasCorreo = 0;

qint32 GL_NumeroContacto = 0;
bool GL_CambioCumple = false;

// Mirrors the initialisers above item by item. A variable added to the header needs its reset here
// too, or one test case inherits the previous case's value.
void resetGlobals()
{
    // Default objects leave every handle and recordset unset again, so they are opened anew on
    // their next use.
    GL_DBPrincipal = db::Database();
    GL_DBCategoria = db::Database();
    GL_CarpetaBase.clear();
    GL_ArchivoBase.clear();
    GL_RutaBase.clear();
    GL_RsDActividad = db::Recordset();
    GL_RsDAniversario = db::Recordset();
    GL_RsDAdmin = db::Recordset();
    GL_RsDMaterial = db::Recordset();
    GL_RsTEmpresas = db::Recordset();
    GL_RsTFOPA = db::Recordset();
    GL_RsTBancos = db::Recordset();
    GL_RsTTipoDoc = db::Recordset();
    GL_RsTTipoAct = db::Recordset();
    GL_RsTEntrevistas = db::Recordset();
    GL_RsTEventos = db::Recordset();
    GL_RsTProyectos = db::Recordset();
    GL_RsTCanales = db::Recordset();
    GL_RsTCursos = db::Recordset();
    GL_RsTDocentes = db::Recordset();
    GL_RsTGenero = db::Recordset();
    GL_RsTTipoMat = db::Recordset();
    GL_RsTAutores = db::Recordset();
    GL_RsTEditores = db::Recordset();
    GL_RsTHMundo = db::Recordset();
    GL_RsDContactos = db::Recordset();
    GL_RsTLocalidades = db::Recordset();
    GL_RsTPaises = db::Recordset();
    GL_RsTLLamados = db::Recordset();
    GL_RsTFavoritos = db::Recordset();
    GL_RsTInmediato = db::Recordset();
    GL_RsConsulta = db::Recordset();

    GL_Respuesta = 0;

    GL_Usuario.clear();
    GL_IdInicio.clear();
    GL_PortModem = 0;
    GL_Velocidad = 0;
    GL_Prefijo.clear();
    GL_Modo.clear();
    GL_IdUsuario.clear();
    GL_Aviso1.clear();
    GL_Aviso2.clear();
    GL_DsActv = 0;
    GL_DsAniv = 0;
    GL_DsVtoA = 0;
    GL_DsVtoS = 0;
    GL_Inicio = 0;
    GL_PgmMail.clear();
    GL_PgmINet.clear();
    GL_MGraf = 0;

    GL_Categoria.clear();
    GL_CategoriaAnterior.clear();
    GL_ModoEdicion = ModoNavegar;
    GL_MostrarAvisosHoy = false;
    GL_AppActiva = false;
    GL_GrabarSinPreguntar = false;
    GL_TablaVacia = 0;
    GL_RespPrimerRegistro = 0;
    GL_CarpetaImagenes.clear();
    GL_RutaImagenes.clear();
    GL_EstadoSlide = 0;
    GL_Filtro.clear();
    GL_ArchivoElegido.clear();
    GL_ArchivoOrigen.clear();
    GL_ArchivoDestino.clear();
    GL_ArchivoMemo.clear();
    GL_DifAncho = 0;
    GL_DifAlto = 0;
    GL_AnticipoAviso1 = QTime(0, 0);
    GL_AnticipoAviso2 = QTime(0, 0);
    GL_CorreoDestino.clear();
    GL_HayMapas = false;
    GL_LargoNombre = 0;
    GL_NumeroMarcar.clear();
    GL_NombreMarcar.clear();
    GL_MotivoMarcar.clear();
    GL_MarcandoTelefono = false;
    GL_ContadorMemos = 0;
    GL_MemosAbiertos = 0;
    GL_LeftMemo = 0;
    GL_TopMemo = 0;
    GL_RelojAbierto = false;
    GL_ComaDecimal = false;

    GL_Indice = 0;
    GL_Indice2 = 0;
    GL_Indice4 = 0;
    GL_ColGrilla = 0;
    GL_FilaGrilla = 0;
    GL_UltColGrilla = 0;
    GL_ColCambioMes = 0;
    GL_CantRegistros = 0;
    GL_Posicion = 0;
    GL_CuartoActual.clear();
    // Goes back to the zero date rather than to a null date, matching the initialiser.
    GL_Fecha = zeroDate();
    GL_Dia = 0;
    GL_ColorFila = ColorRGB{};
    GL_PosBusqueda = 0;
    GL_LibroExcel = 0;
    GL_PlanillaDatos = PlanillaExcel{};
    GL_PlanillaGrilla = PlanillaExcel{};
    GL_FilaExcel = 0;
    GL_ColExcel = 0;
    // Clears only the pointer; the print form itself is neither closed nor deleted here.
    GL_FrmImp = nullptr;
    GL_OrdenImp = 0;
    GL_InicX = GL_InicY = GL_SaltoX = GL_SaltoY = 0;
    GL_PosX = GL_PosY = 0;
    GL_CantImpresos = 0;
    GL_HojaNro = 0;

    GL_VistaPlanificador = 0;
    GL_DiaGrilla = 0;
    GL_MesGrilla = 0;
    GL_AnioGrilla = 0;
    GL_SemanaGrilla = 0;
    GL_CambioMes = false;
    GL_ModoGrafico = false;
    GL_MesGrafico = 0;
    GL_TextoCelda.clear();
    GL_AnioGrafico = 0;

    GL_Mes = 0;
    GL_MesHoy = 0;
    GL_CantMeses = 0;
    GL_EmpresaCorte.clear();
    // A built-in array cannot be assigned as a whole, so each of the three sums is zeroed
    // separately.
    GL_TotalesEmpresa[0] = GL_TotalesEmpresa[1] = GL_TotalesEmpresa[2] = 0;
    GL_MesColumna = 0;

    GL_OptFecha = 0;
    GL_OptEstado = 0;
    // Back to a null date, as at start.
    GL_FechaMov = QDate();

    GL_FilasCorreo = 0;

    GL_NumeroContacto = 0;
    GL_CambioCumple = false;
}
