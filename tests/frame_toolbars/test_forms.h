#pragma once
// Stand-ins for the module forms, the main window and the mail form: the
// controls the frame reaches by name, and a log of the commands called.
#include "frame/frame_hooks.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/menubar.h"
#include "platform/widgets/imagelist.h"
#include "platform/widgets/toolbar.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <QVariant>

// A module form with the four bars, the contacts form's link buttons and
// the commands the shared bars call. `conComandos` false gives a form that
// lacks every command, to show that missing ones are skipped.
class ModuloPrueba : public platform::Form {
    Q_OBJECT
public:
    explicit ModuloPrueba(const QString& name) : Form(name) { setDesignSize(11700, 3000); }
    QStringList log;

    Q_INVOKABLE void VerResumenDia() { log << QStringLiteral("VerResumenDia"); }
    Q_INVOKABLE void IrAContactos() { log << QStringLiteral("IrAContactos"); }
    Q_INVOKABLE void NrosUtiles() { log << QStringLiteral("NrosUtiles"); }
    Q_INVOKABLE void AvisosHoy() { log << QStringLiteral("AvisosHoy"); }
    Q_INVOKABLE void PasarExcel() { log << QStringLiteral("PasarExcel"); }
    Q_INVOKABLE void CopiarBases() { log << QStringLiteral("CopiarBases"); }
    Q_INVOKABLE void InternetPersonal() { log << QStringLiteral("InternetPersonal"); }
    Q_INVOKABLE void Vincular() { log << QStringLiteral("Vincular"); }
    Q_INVOKABLE void DesVincular() { log << QStringLiteral("DesVincular"); }

    platform::Toolbar* bar(const char* name) { return platform::control<platform::Toolbar>(*this, QString::fromLatin1(name)); }

protected:
    void createControls(QWidget* w) override
    {
        auto* l = new QVBoxLayout(w);
        for (const char* name : {"TBar", "TBarCons", "TBarMod", "TBarAcc"}) {
            auto* tb = new platform::Toolbar(w);
            tb->setObjectName(QString::fromLatin1(name));
            l->addWidget(tb);
        }
        for (const char* name : {"CmdVincActiv", "CmdVincAniv", "CmdVincAdm", "CmdVincMat"}) {
            auto* b = new QPushButton(QString::fromLatin1(name), w);
            b->setObjectName(QString::fromLatin1(name));
            l->addWidget(b);
        }
        auto* link = new QLabel(w);
        link->setObjectName(QStringLiteral("LblIdentV"));
        l->addWidget(link);
    }
};

// A bare form with no commands at all.
class FormSinComandos : public platform::Form {
    Q_OBJECT
public:
    FormSinComandos() : Form(QStringLiteral("FrmAdmCnt")) {}
};

// The main window: the menu arrays the frame reaches and the frame
// procedures the shared bars call by name.
class VentanaPrueba : public platform::Form {
    Q_OBJECT
public:
    VentanaPrueba() : Form(QStringLiteral("MDITalven")) { setDesignSize(12000, 9000); }
    platform::MenuBar* menus = nullptr;
    QStringList log;

    // Stands in for the frame procedures the shared bars reach by name,
    // writing each call to the log.
    void registrarProcedimientos()
    {
        registerFrameProcedure(QStringLiteral("VerGrilla"), [this](const QVariantList& a) {
            QObject* form = a.value(1).value<QObject*>();
            log << QStringLiteral("VerGrilla %1 %2").arg(a.value(0).toString(),
                                                         form ? form->objectName() : QStringLiteral("-"));
            return QVariant();
        });
        registerFrameProcedure(QStringLiteral("VerAcercaDe"), [this](const QVariantList& a) {
            log << QStringLiteral("VerAcercaDe %1 %2").arg(a.value(0).toString(), a.value(1).toString());
            return QVariant();
        });
        registerFrameProcedure(QStringLiteral("AbrirCalculadora"), [this](const QVariantList&) {
            log << QStringLiteral("AbrirCalculadora");
            return QVariant();
        });
        registerFrameProcedure(QStringLiteral("CrearRecordatorio"), [this](const QVariantList& a) {
            log << QStringLiteral("CrearRecordatorio [%1]").arg(a.value(0).toString());
            return QVariant();
        });
    }

protected:
    void createControls(QWidget* w) override
    {
        menus = new platform::MenuBar(w);
        menus->addTitle(2, QStringLiteral("&Edicion"), QStringLiteral("MnuEdicion"));
        menus->addTitle(4, QStringLiteral("&Utilidades"), QStringLiteral("MnuUtilidades"));
        menus->addTitle(5, QStringLiteral("&Accesorios"), QStringLiteral("MnuAccesorios"));
        for (int i = 1; i <= 16; ++i)
            menus->addItem(2, i, QStringLiteral("Edicion %1").arg(i));
        for (int i = 1; i <= 10; ++i)
            menus->addItem(4, i, QStringLiteral("Utilidad %1").arg(i), i == 1 ? QKeySequence(Qt::Key_F11) : QKeySequence());
        menus->addItem(5, 1, QStringLiteral("Mapa"));
        menus->addItem(5, 2, QStringLiteral("Calculadora"));
    }
};

// The mail form's toolbar.
class MailPrueba : public platform::Form {
    Q_OBJECT
public:
    MailPrueba() : Form(QStringLiteral("FrmSysMail")) {}
    platform::Toolbar* bar() { return platform::control<platform::Toolbar>(*this, QStringLiteral("TBMail")); }

protected:
    void createControls(QWidget* w) override
    {
        auto* l = new QVBoxLayout(w);
        auto* tb = new platform::Toolbar(w);
        tb->setObjectName(QStringLiteral("TBMail"));
        l->addWidget(tb);
    }
};
