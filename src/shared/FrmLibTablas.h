#pragma once
// The lookup-table editor: one small auxiliary table in an editable grid in
// which the user adds, changes and deletes rows directly, sorts by a click
// on a column title and closes with Aceptar. A row is written when the user
// leaves it; a row the table refuses is reported and stays in the grid to
// be mended or given up with Cancelar.
//
// Each use creates a fresh editor, sets LK_Titulo, LK_Tabla and the column
// titles, shows it and releases it afterwards; the caller then requeries its
// own recordset of the table. The editor binds to the database recorded last
// by AbrirBase (GL_RutaBase).
#include "platform/forms/form.h"
#include "shared/grid_dialog.h"

#include <QString>
#include <QStringList>

class QFrame;
class QPushButton;

namespace db {
class Recordset;
}

namespace platform {
class DataControl;
class DBGrid;
}

class FrmLibTablas : public platform::Form {
    Q_OBJECT
public:
    FrmLibTablas();
    ~FrmLibTablas() override;

    QString LK_TitFrm;       // appended to the caption
    QString LK_Titulo;       // the grid's caption
    QString LK_Tabla;        // the table edited
    QStringList LK_TitCols;  // item i is the title of column i

    // The user's actions, also reachable by tests.
    void DBGrid0_HeadClick(int colIndex);
    void CmdAceptar_Click();
    void CmdCancel_Click();

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;

private:
    void FormatearGrilla();
    // The window as wide as the columns need, within the screen.
    void MostrarTodasLasColumnas();
    void MostrarPosicionTabla();
    void TerminarEdicionCelda(bool guardar);
    void MostrarRechazo(int numero);

    platform::DBGrid* DBGrid0 = nullptr;
    QFrame* Frame1 = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdAceptar = nullptr;
    platform::DataControl* DtTabla = nullptr;

    // Minimum window size, then the panel's top and width and Aceptar's left.
    GridDialogSizer tamanio_{4100, 6700, 5040, 4000, 2520};
};

// One use of the editor as the module forms make it: a fresh editor on the
// table, shown modal over the database recorded last, then the caller's
// recordset of the table requeried when it holds one, so the caller's
// lists show the edits at their next refill. Errors are ignored.
void EditarTablaAuxiliar(const QString& titulo, const QString& tabla, const QStringList& columnas,
                         db::Recordset& rs);
