#pragma once
// The program-wide variables, all in one place. Every one of them starts
// empty, zero or false, as the program expects before the configuration is
// read; resetGlobals() puts them back there (tests use it between cases).
//
// The database handles and the program-wide recordsets are shared
// references: dropping one is not closing it (see platform/db).
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "shared/total_exacto.h"

#include <QColor>
#include <QDate>
#include <QPointer>
#include <QString>
#include <QTime>
#include <QtGlobal>
#include <memory>

namespace platform {
class Form;
class SpreadsheetApplication;
class Workbook;
class Worksheet;
} // namespace platform

// Folder the program works in, always ending in "/". Set once at start-up
// (and by tests to a temporary folder); the configuration file, the
// databases and the other files of the program are found under it. Its
// Temp/ becomes the platform's scratch folder.
QString CarpetaPrograma();
void FijarCarpetaPrograma(const QString& carpeta);

// Edit mode of the active module form.
enum ModoEdicion : qint16 {
    ModoNavegar = 0,
    ModoAgregar = 1,
    ModoCambiar = 2,
    ModoEliminar = 3,
    ModoVer = 4,
    ModoBuscar = 5,
    ModoInactivo = 9,
};

// Band colour of shaded grid rows. Kept as three separate components rather
// than a QColor because the shading steps them past 255 (a start of green
// 265 stays 265 and comes down from there); only the colour painted is
// clamped, through ColorDe().
struct ColorRGB {
    qint16 Rojo = 0;
    qint16 Verde = 0;
    qint16 Azul = 0;
};
QColor ColorDe(const ColorRGB& color);

// ---- databases: the two program-wide handles (unset until opened), the
// folder, file and path of the last database asked for, and one dynaset per
// table, opened on demand and only while unset
extern db::Database GL_DBPrincipal;
extern db::Database GL_DBCategoria;
extern QString GL_CarpetaBase; // ends in "/"
extern QString GL_ArchivoBase; // name + ".mdb"
extern QString GL_RutaBase;    // GL_CarpetaBase + GL_ArchivoBase
// main database
extern db::Recordset GL_RsDActividad;
extern db::Recordset GL_RsDAniversario;
extern db::Recordset GL_RsDAdmin;
extern db::Recordset GL_RsDMaterial;
extern db::Recordset GL_RsTEmpresas;
extern db::Recordset GL_RsTFOPA;
extern db::Recordset GL_RsTBancos;
extern db::Recordset GL_RsTTipoDoc;
extern db::Recordset GL_RsTTipoAct;
extern db::Recordset GL_RsTEntrevistas;
extern db::Recordset GL_RsTEventos;
extern db::Recordset GL_RsTProyectos;
extern db::Recordset GL_RsTCanales;
extern db::Recordset GL_RsTCursos;
extern db::Recordset GL_RsTDocentes;
extern db::Recordset GL_RsTGenero;
extern db::Recordset GL_RsTTipoMat;
extern db::Recordset GL_RsTAutores;
extern db::Recordset GL_RsTEditores;
extern db::Recordset GL_RsTHMundo;
// category database
extern db::Recordset GL_RsDContactos;
extern db::Recordset GL_RsTLocalidades;
extern db::Recordset GL_RsTPaises;
extern db::Recordset GL_RsTLLamados;
extern db::Recordset GL_RsTFavoritos;
extern db::Recordset GL_RsTInmediato;
// scratch recordset of one-off queries, unset again before its user returns
extern db::Recordset GL_RsConsulta;

// ---- answer of the last message box kept by its caller; validations use
// -1 (passed) and 0 (rejected)
extern qint16 GL_Respuesta;

// ---- settings read from the configuration file
extern QString GL_Usuario;
extern QString GL_IdInicio;
extern qint16 GL_PortModem;
extern qint32 GL_Velocidad; // 32 bits: 57600 and 115200 are ordinary modem speeds
extern QString GL_Prefijo;
extern QString GL_Modo;
extern QString GL_IdUsuario;
extern QString GL_Aviso1;
extern QString GL_Aviso2;
extern qint16 GL_DsActv;
extern qint16 GL_DsAniv;
extern qint16 GL_DsVtoA;
extern qint16 GL_DsVtoS;
extern qint16 GL_Inicio;
extern QString GL_PgmMail;
extern QString GL_PgmINet;
extern qint16 GL_MGraf;

// ---- frame state
extern QString GL_Categoria;
extern QString GL_CategoriaAnterior;
extern ModoEdicion GL_ModoEdicion;
extern bool GL_MostrarAvisosHoy;
extern bool GL_AppActiva;
extern bool GL_GrabarSinPreguntar;
extern qint16 GL_TablaVacia;
extern qint16 GL_RespPrimerRegistro;
extern QString GL_CarpetaImagenes;
// Folder of the last picture list the viewer filled or of the last picture
// picked in the chooser; the chooser's file list opens on it.
extern QString GL_RutaImagenes;
// Step of the slide show: 0 waiting, 1 next picture asked for, 2 a
// single-picture window closed.
extern qint16 GL_EstadoSlide;
// Filter handed to the shared file dialog, the file last chosen in it, and
// the source and destination of the last file copy.
extern QString GL_Filtro;
extern QString GL_ArchivoElegido;
extern QString GL_ArchivoOrigen;
extern QString GL_ArchivoDestino;
extern QString GL_ArchivoMemo;
extern qint32 GL_DifAncho; // twips
extern qint32 GL_DifAlto;  // twips
extern QTime GL_AnticipoAviso1;
extern QTime GL_AnticipoAviso2;
extern QString GL_CorreoDestino;
extern bool GL_HayMapas;
extern qint16 GL_LargoNombre;
extern QString GL_NumeroMarcar; // last number any dialling command set
extern QString GL_NombreMarcar; // who that number belongs to
extern QString GL_MotivoMarcar; // the call reason the dialler proposes next
// A dial is waiting for the modem: the one serial line is in use, and a
// second dial started meanwhile (the wait lets other windows run) is refused.
extern bool GL_MarcandoTelefono;
extern bool GL_RelojAbierto;    // the world clock is open
// The user's locale writes decimals with a comma (seen in the money text of
// zero); amounts typed with a point are then read with a comma.
extern bool GL_ComaDecimal;

// ---- shared loop indexes and work values of the grids and day views
// Row counters, positions and record counts are 32-bit: a table of
// activities or movements runs past 100,000 rows.
extern qint32 GL_Indice;
extern qint32 GL_Indice2;
extern qint32 GL_Indice4;
extern qint32 GL_ColGrilla;
extern qint32 GL_FilaGrilla;
extern qint32 GL_UltColGrilla;
extern qint32 GL_ColCambioMes;
extern qint32 GL_CantRegistros; // records read by a summary, shown as its total
extern qint32 GL_Posicion;      // a saved position, restored after a refresh
extern QString GL_CuartoActual;
extern QDate GL_Fecha; // starts as the zero date, 30 December 1899
extern qint32 GL_Dia;
extern ColorRGB GL_ColorFila;
// The text of the last quick search typed in a lookup list (upper case).
extern QString GL_TextoCelda;
// Where (from 1) the next search for a text inside a text box starts.
extern qint32 GL_PosBusqueda;
// The workbook the next spreadsheet export writes to.
extern qint16 GL_LibroExcel;

// ---- spreadsheet exports: the state of one export (the application, the
// workbook and sheet written into, the template and start row chosen last),
// one for the module records and one for the report grids, and the sheet
// row and column being written
struct PlanillaExcel {
    std::shared_ptr<platform::SpreadsheetApplication> Aplicacion;
    platform::Workbook* Libro = nullptr;
    platform::Worksheet* Hoja = nullptr;
    QString Archivo; // "" : a new empty workbook
    qint16 FilaInicio = 0;
};
extern PlanillaExcel GL_PlanillaDatos;
extern PlanillaExcel GL_PlanillaGrilla;
extern qint32 GL_FilaExcel;
extern qint32 GL_ColExcel;

// ---- printed lists and labels: the print dialog that started the run, the
// sort option, the label grid (start and steps, in twips), the place of the
// next label or row, the records printed and the sheet number of a list
extern QPointer<platform::Form> GL_FrmImp;
extern qint16 GL_OrdenImp;
extern qint32 GL_InicX;
extern qint32 GL_InicY;
extern qint32 GL_SaltoX;
extern qint32 GL_SaltoY;
extern qint32 GL_PosX;
extern qint32 GL_PosY;
extern qint32 GL_CantImpresos;
extern qint32 GL_HojaNro;

// ---- planner's agenda grid
extern qint16 GL_VistaPlanificador;
extern qint16 GL_DiaGrilla;
extern qint16 GL_MesGrilla;
extern qint16 GL_AnioGrilla;
extern qint16 GL_SemanaGrilla;
extern bool GL_CambioMes;
extern bool GL_ModoGrafico;
// Month and year of the drawn grid: the fill makes each activity current in
// turn, which moves GL_MesGrilla and GL_AnioGrilla; these keep what was
// drawn for the cell clicks.
extern qint16 GL_MesGrafico;
extern qint16 GL_AnioGrafico;

// ---- months of the anniversaries and of the monthly summary
extern qint32 GL_Mes;
extern qint16 GL_MesHoy;
extern qint16 GL_CantMeses;
// Control break of the monthly summary: the company of the row being
// filled, the three row sums (to collect or pay, settled, pending) and the
// month of the movement being added.
extern QString GL_EmpresaCorte;
extern TotalExacto GL_TotalesEmpresa[3]; // ten-thousandths, summed exactly
extern qint16 GL_MesColumna;

// ---- the administration summary on screen: date basis (0 document date,
// 1 due date), settlement-status code (0 to 5) and the date of the
// movement being judged
extern qint16 GL_OptFecha;
extern qint16 GL_OptEstado;
extern QDate GL_FechaMov;

// ---- sticky notes: notes made in this run (never lowered, so numbers are
// not reused), notes open now, and where the last one opened (twips)
extern qint32 GL_ContadorMemos;
extern qint32 GL_MemosAbiertos;
extern qint32 GL_LeftMemo;
extern qint32 GL_TopMemo;

// ---- mail window: row counter of the picked recipients
extern qint32 GL_FilasCorreo;

// ---- contacts: the number of the contact being added (32 bits, so the
// five digits of an identifier never overflow it), and whether the birth
// date changed in the edit being saved
extern qint32 GL_NumeroContacto;
extern bool GL_CambioCumple;

// Returns every variable above (not the program folder) to its start value.
void resetGlobals();
