#pragma once
// The table browser: chosen fields of one table in a read-only grid, sorted
// by a click on a column title and searched within a column with F3. What a
// double-click (or Enter) does depends on the mode the caller chose:
//   0 (and any value other than 1 and 2) filters the caller's data control
//     by the value of the cell and closes;
//   1 puts the first column of the row into the caller's text box and closes;
//   2 lets Enter switch the yes/no flags in the columns after LK_LocCols.
//
// Each use creates a fresh browser, sets its LK_ members, shows it modally
// and releases it afterwards; the members are read when the window loads.
// The browser binds to the database recorded last by AbrirBase (GL_RutaBase).
#include "platform/db/field_type.h"
#include "platform/forms/form.h"
#include "shared/grid_dialog.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class QFrame;
class QPushButton;

namespace platform {
class DataControl;
class DBGrid;
}

class FrmLibGlobal : public platform::Form {
    Q_OBJECT
public:
    FrmLibGlobal();
    ~FrmLibGlobal() override;

    QString LK_Caption;                       // after "Vista Global de " in the caption
    qint16 LK_Modo = 0;                       // 0 filter, 1 pick a value, 2 selection flags
    QPointer<platform::DataControl> LK_DtCtrl; // mode 0: receives the filter
    QPointer<QWidget> LK_Objeto;              // mode 1: receives the picked value
    QString LK_Tabla;
    QStringList LK_TitCols;                   // item i is the title of column i
    QString LK_SelFields;                     // fields shown, comma-separated
    qint16 LK_LocCols = 0;                    // mode 2: columns 1..LK_LocCols are data
    qint16 LK_ColClave = 0;                   // kept for the caller; not read
    bool LK_YesNo = false;
    qint16 LK_ColYesNo = 0;

    // The user's actions, also reachable by tests.
    void DBGrid0_HeadClick(int colIndex);
    void DBGrid0_DblClick();
    void DBGrid0_KeyDown(int keyCode, int shift);
    void CmdSalir_Click();

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;

private:
    void FormatearColumnas();
    void BloquearColumnas();
    void OrdenarPor(int colIndex);
    void BusquedaRapida();
    void CambiarMarca();
    void FiltrarLlamador();
    void ElegirValor();
    void MostrarPosicionTabla();
    QString ConsultaBase() const;
    bool TipoDeColumna(int colIndex, QString& campo, db::FieldType& tipo);

    platform::DBGrid* DBGrid0 = nullptr;
    QFrame* Frame1 = nullptr;
    platform::DataControl* DtTabla = nullptr;
    QPushButton* CmdSalir = nullptr;

    // Minimum window size, then the panel's top and width and Salir's left.
    GridDialogSizer tamanio_{11700, 6700, 5520, 11600, 10200};
};
