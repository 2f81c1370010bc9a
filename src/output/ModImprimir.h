#pragma once
// Printed lists and labels of contacts and materials, on A4 paper in
// portrait, each text placed in twips. A run walks the print dialog's
// ordered result set (GL_FrmImp's LK_RS) from its first record, stops at
// the first record whose sort field (for GL_OrdenImp) compares past the
// dialog's "Hasta", and prints the records its selection rule lets
// through; the dialog's CmbDesde, CmbHasta and PrgBar are reached by name.
// Each text keeps to its own column or label and to the sheet's printable
// width: a smaller letter first, then more lines (lists) or a cut (labels).
// A text in a smaller letter stands on the line of the texts beside it.
// Nothing is ever reported: a printer that fails leaves no output and the
// walk still runs to its end.
#include <QString>

namespace platform {
class Form;
}

// The list of the calling module form ("FrmAdmCnt" or "FrmAdmMat"):
// header, rows, 69 to a sheet, and the footer with the count printed.
void ImprimirListado(platform::Form* form);
// The labels of the calling module form, on the grid of GL_InicX, GL_InicY,
// GL_SaltoX and GL_SaltoY.
void ImprimirEtiquetas(platform::Form* form);

void EncabezadoContactos();
void EncabezadoMateriales();
void ListarContactos();
void ListarMateriales();
void PieListado();
void EtiquetasContactos();
void EtiquetasMateriales();

// Whether the current record's sort field lies between Desde and Hasta,
// both included, compared as the list orders texts (Spanish, without regard to
// case). A field without value is never in range.
bool EnRangoContactos();
bool EnRangoMateriales();

// One text at x, y (twips) with its style, as a line of its own; a step
// that fails leaves the text unprinted.
void ImprimirEn(double x, double y, bool negrita, bool cursiva, double tamaño, const QString& texto);
