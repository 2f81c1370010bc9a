#pragma once
// Test forms named like the program's grid forms, carrying the controls the
// grid module reaches by name, and data controls holding the recordsets
// whose current records the rows are made from.
#include "platform/db/recordset.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/flexgrid.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

// The planner: the agenda grid with one fixed row and column, the hour
// combo with its 96 quarter hours, the date label and the notice label.
class AgendaTestForm : public platform::Form {
    Q_OBJECT
public:
    AgendaTestForm() : Form(QStringLiteral("FrmAdmActiv")) { setDesignSize(12000, 8000); }
    platform::FlexGrid* grid() { return platform::control<platform::FlexGrid>(*this, QStringLiteral("FlxGrd0")); }
    void setFechaHoy(const QString& text)
    {
        platform::control<QLabel>(*this, QStringLiteral("LblFechaHoy"))->setText(text);
    }

protected:
    void createControls(QWidget* w) override
    {
        auto* fecha = new QLabel(w);
        fecha->setObjectName(QStringLiteral("LblFechaHoy"));
        fecha->setGeometry(0, 0, 400, 20);
        auto* aviso = new QLabel(QStringLiteral("Generando La Planilla Excel; Por favor espere...."), w);
        aviso->setObjectName(QStringLiteral("Label39"));
        aviso->setGeometry(0, 0, 1, 1);
        auto* horas = new QComboBox(w);
        horas->setObjectName(QStringLiteral("CmbHora"));
        for (int i = 0; i < 96; ++i)
            horas->addItem(QStringLiteral("%1:%2").arg(i / 4, 2, 10, QLatin1Char('0')).arg(i % 4 * 15, 2, 10, QLatin1Char('0')));
        horas->hide();
        auto* g = new platform::FlexGrid(w);
        g->setObjectName(QStringLiteral("FlxGrd0"));
        g->setRows(2);
        g->setCols(2);
        g->setFixedRows(1);
        g->setFixedCols(1);
        g->setGeometry(0, 24, platform::twipsToPixels(11400), platform::twipsToPixels(7200));
    }
};

// A summary form: three grids with one fixed title row, the data controls
// and the total boxes of the administration, catalogue and mail forms.
class SummaryTestForm : public platform::Form {
    Q_OBJECT
public:
    explicit SummaryTestForm(const QString& name) : Form(name) { setDesignSize(15000, 8000); }
    platform::FlexGrid* grid(int i = 0)
    {
        return platform::control<platform::FlexGrid>(*this, QStringLiteral("FlxGrd%1").arg(i));
    }
    platform::DataControl* data(const QString& name) { return platform::control<platform::DataControl>(*this, name); }
    QString box(const QString& name) { return platform::control<QLineEdit>(*this, name)->text(); }
    void setBox(const QString& name, const QString& text) { platform::control<QLineEdit>(*this, name)->setText(text); }

    // What the owning forms do before a fill: grids cleared to the title row.
    void clearGrids()
    {
        for (int i = 0; i < 3; ++i) {
            grid(i)->Clear();
            grid(i)->setRows(1);
        }
    }

protected:
    void createControls(QWidget* w) override
    {
        for (int i = 0; i < 3; ++i) {
            auto* g = new platform::FlexGrid(w);
            g->setObjectName(QStringLiteral("FlxGrd%1").arg(i));
            g->setRows(1);
            g->setCols(2);
            g->setFixedRows(1);
            g->setFixedCols(0);
            g->setGeometry(0, 0, platform::twipsToPixels(14800), platform::twipsToPixels(5000));
        }
        for (const char* name : {"DTAdmin", "DtMaterial", "DtTabla"}) {
            auto* d = new platform::DataControl(w);
            d->setObjectName(QString::fromLatin1(name));
        }
        for (const char* name : {"TxtTotPer", "TxtTotal2", "TxtTotPer(0)", "TxtTotPer(1)", "TxtTotal1(0)",
                                 "TxtTotal1(1)"}) {
            auto* t = new QLineEdit(QStringLiteral("0"), w);
            t->setObjectName(QString::fromLatin1(name));
        }
    }
};
