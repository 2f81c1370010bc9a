#pragma once
// The image viewer: a child window of the main window that shows the
// pictures of a folder as groups of thumbnails filling its thumbnail area,
// with a preview of the current picture, paging group by group, enlarged
// views, a slide show, and the delete, copy, save-as and mail of the
// current picture.
#include "platform/forms/default_instance.h"
#include "platform/forms/form.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/filelists.h"
#include "platform/widgets/picturebox.h"

#include <QPointer>
#include <QString>
#include <QVector>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;
class QPushButton;


class FrmLibImgVisorForm : public platform::Form {
    Q_OBJECT
    Q_PROPERTY(QObject* LK_MDIForm MEMBER LK_MDIForm)
    Q_PROPERTY(bool LK_ImgSel MEMBER LK_ImgSel)
    Q_PROPERTY(QObject* LK_Form MEMBER LK_Form)
    Q_PROPERTY(QString LK_DirFoto MEMBER LK_DirFoto)
    Q_PROPERTY(QString WS_ImgDest MEMBER WS_ImgDest)

public:
    FrmLibImgVisorForm();
    ~FrmLibImgVisorForm() override;

    QObject* LK_MDIForm = nullptr;
    bool LK_ImgSel = false;
    QObject* LK_Form = nullptr;
    QString LK_DirFoto;
    QString WS_ImgDest;

    Q_INVOKABLE void TamanoForm();
    Q_INVOKABLE void CmdSlide_Click();
    Q_INVOKABLE void CmdBorrar_Click();
    Q_INVOKABLE void CmdCopiar_Click();
    Q_INVOKABLE void CmdGuardar_Click();
    Q_INVOKABLE void CmdEMail_Click();
    Q_INVOKABLE void CmdPegar_Click();
    Q_INVOKABLE void CmdWallP_Click();
    Q_INVOKABLE void CopiarCntxI();
    Q_INVOKABLE void MoverCntxI();
    Q_INVOKABLE void PegarCntxI();
    void CmdSig_Click();
    void CmdAnt_Click();
    void CmdRefresh_Click();
    void CmdSalir_Click();
    void Drive1_Change();
    void Dir1_Change();
    // Mouse button released over thumbnail k (1 left, 2 right), its
    // double-click, and the same over the preview.
    void Image1_MouseUp(int k, int button);
    void Image1_DblClick(int k);
    void Image2_MouseUp(int button);

    // What the tests and the frame look at.
    int miniaturasVisibles() const;
    int primeroDelGrupo() const { return m_primero; }
    bool presentandoDiapositivas() const;

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    void Form_Resize() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Miniatura {
        QPointer<platform::PictureBox> imagen;
        QPointer<QLineEdit> nombre;
        QString ruta;
        int indice = -1;
    };

    void crearUbicacion(QWidget* w);
    void crearComandos(QWidget* w);
    // Every control placed for an inside size of ancho x alto twips.
    void colocar(int ancho, int alto);
    void Refrescar();
    void CargarGrupo();
    void habilitarComandos(bool hay);
    Miniatura& miniatura(int k);
    QString rutaDe(int indice) const;
    QString textoArchivo(const QString& ruta) const;
    void File1_Cambio();
    void pasoDiapositiva();
    void mostrarDiapositiva();
    void terminarDiapositivas();
    void registrar(QObject* control, const QString& texto);
    void ampliar(const QPixmap& imagen);

    int m_ancho = 0, m_alto = 0;
    int m_primero = 0;
    int m_contador = 0;
    bool m_mover = false;
    bool m_ajustando = false;
    int m_slidePos = -1;
    QPointer<QTimer> m_slide;
    QVector<Miniatura> m_miniaturas;

    QPointer<QGroupBox> Frame1;
    QPointer<platform::DriveList> Drive1;
    QPointer<platform::DirList> Dir1;
    QPointer<platform::FileList> File1;
    QPointer<QLineEdit> TxtImgPath;
    QPointer<QLabel> LblFile;
    QPointer<QLabel> LblNFiles;
    QPointer<platform::ProgressBar> PrgrBar;
    QPointer<QToolButton> CmdRefresh;
    QPointer<QToolButton> CmdAnt;
    QPointer<QToolButton> CmdSig;
    QPointer<QGroupBox> Frame2;
    QPointer<platform::PictureBox> Image2;
    QPointer<QToolButton> CmdSlide;
    QPointer<QToolButton> CmdPegar;
    QPointer<QToolButton> CmdGuardar;
    QPointer<QToolButton> CmdEMail;
    QPointer<QToolButton> CmdCopiar;
    QPointer<QToolButton> CmdBorrar;
    QPointer<QToolButton> CmdSalir;
    QPointer<QPushButton> CmdWallP;
    QPointer<QFrame> FrameImgs;
    QPointer<platform::PictureBox> Image4;
};

TALVEN_DEFAULT_FORM(FrmLibImgVisor, FrmLibImgVisorForm)
