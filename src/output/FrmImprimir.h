#pragma once
// The print dialog of lists and labels: the kind of print, the sort order,
// the range Desde..Hasta of the sort field (filled from an ordered result
// set of its own over the whole table) and, for labels, the start and the
// steps of the label grid in millimetres. "&Imprimir" hands everything to
// the printing procedures, which walk the dialog's result set, and closes.
//
// The opener sets the LK_ members by name and shows it modally.
#include "platform/db/recordset.h"
#include "platform/forms/default_instance.h"
#include "platform/forms/form.h"
#include "platform/widgets/bars.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class FrmImprimirForm : public platform::Form {
    Q_OBJECT
    Q_PROPERTY(QObject* LK_FrmImp MEMBER LK_FrmImp)
    Q_PROPERTY(QObject* LK_Form MEMBER LK_Form)
    Q_PROPERTY(QString LK_Caption MEMBER LK_Caption)
    Q_PROPERTY(bool LK_Etiquetas MEMBER LK_Etiquetas)
    Q_PROPERTY(QString LK_Tabla MEMBER LK_Tabla)
    Q_PROPERTY(QVariant LK_RS READ propiedadRS WRITE fijarPropiedadRS)
    Q_PROPERTY(QStringList LK_Fields MEMBER LK_Fields)
public:
    FrmImprimirForm();

    QObject* LK_FrmImp = nullptr;
    QObject* LK_Form = nullptr;
    QString LK_Caption;
    bool LK_Etiquetas = false;
    QString LK_Tabla;
    // The opener's result set until the first preparation of the ranges,
    // then the dialog's own ordered one.
    db::Recordset LK_RS;
    QStringList LK_Fields;

    // Event handlers, public so the dialog can be driven as a user does.
    void OpcImpre_Click(int indice);
    void OpcListas_Click(int indice);
    void CmdOK_Click();
    void CmdCancel_Click();
    void CmdSalir_Click();

    // A label measure typed in millimetres as twips (57 to the millimetre,
    // a half to the even neighbour); nothing when the text is empty, no
    // number or gives more twips than a position holds.
    static std::optional<qint32> MilimetrosATwips(const QString& texto);

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;

private:
    QVariant propiedadRS() const { return QVariant::fromValue(LK_RS); }
    void fijarPropiedadRS(const QVariant& valor);

    bool esContactos() const;
    bool esMateriales() const;
    int opcionElegida() const;
    // Opens the ordered result set of the option and fills both range boxes.
    void PrepararRangos(int opcion);
    // The four measures in twips into the printing module; false (after
    // saying which box is wrong) when one cannot be used.
    bool TomarMedidas();
    void Imprimiendo(bool enCurso);
    void InhibirEtiquetas();

    QPointer<QGroupBox> Frame1;
    QPointer<QGroupBox> Frame2;
    QPointer<QGroupBox> Frame3;
    QPointer<QGroupBox> Frame4;
    QPointer<QRadioButton> OpcImpre[2];
    QPointer<QRadioButton> OpcListas[4];
    QPointer<QComboBox> CmbDesde;
    QPointer<QComboBox> CmbHasta;
    QPointer<QLabel> LblAccion;
    QPointer<platform::ProgressBar> PrgBar;
    QPointer<QLabel> LblMedida[4];
    QPointer<QLineEdit> TxtMedida[4]; // TxtInicX, TxtInicY, TxtSaltoX, TxtSaltoY
    QPointer<QPushButton> CmdOK;
    QPointer<QPushButton> CmdCancel;
    QPointer<QPushButton> CmdSalir;

    // Whether LK_RS is the dialog's own result set, which it closes.
    bool m_rsPropio = false;
    bool m_imprimiendo = false;
};

TALVEN_DEFAULT_FORM(FrmImprimir, FrmImprimirForm)
