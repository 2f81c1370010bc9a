#pragma once
// Forms standing in for the main window and the module forms, registered
// under the real names so the start of the program can open them.
#include "platform/forms/form.h"

#include <QEvent>
#include <QDir>
#include <QLabel>
#include <QPair>
#include <QStringList>
#include <QVariant>
#include <QVBoxLayout>

#include "shared/globales.h"

// A module form: records, in order, every member its opener sets.
class TestModuleForm : public platform::Form {
    Q_OBJECT
public:
    explicit TestModuleForm(const QString& name)
        : Form(name)
    {
        setKind(Kind::MdiChild);
        setDesignSize(6000, 3000);
    }

    QList<QPair<QString, QVariant>> members;
    int loads = 0;
    // Like the contacts form: refuses to load when its category has no
    // database in the category folder.
    bool needsCategoryDatabase = false;

    QStringList memberNames() const
    {
        QStringList names;
        for (const auto& m : members)
            names << m.first;
        return names;
    }
    QVariant member(const QString& name) const
    {
        for (const auto& m : members)
            if (m.first == name)
                return m.second;
        return QVariant();
    }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::DynamicPropertyChange) {
            const QByteArray name = static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName();
            members << qMakePair(QString::fromLatin1(name), property(name.constData()));
        }
        return Form::event(e);
    }
    void createControls(QWidget* w) override
    {
        auto* layout = new QVBoxLayout(w);
        auto* label = new QLabel(QStringLiteral("Módulo de prueba ") + Name(), w);
        layout->addWidget(label);
    }
    void Form_Load() override
    {
        ++loads;
        if (needsCategoryDatabase) {
            const QString categoria = property("LK_IdIni").toString();
            const QStringList files = QDir(CarpetaPrograma() + QStringLiteral("Ids")).entryList(QDir::Files);
            if (!files.contains(categoria + QStringLiteral(".mdb"), Qt::CaseInsensitive))
                Unload();
        }
    }
};

// The main window: the MDI parent the module forms open in.
class TestMainWindow : public platform::Form {
    Q_OBJECT
public:
    TestMainWindow()
        : Form(QStringLiteral("MDITalven"))
    {
        setMdiParent(true);
        setDesignSize(12000, 8000);
        setCaption(QStringLiteral("TALVEN de prueba"));
    }
};
