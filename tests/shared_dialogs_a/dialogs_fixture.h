#pragma once
// A fresh program folder with the main database asked for (so the dialogs
// bind to it), the fake boxes, and small helpers to fill tables and act on
// a data-bound grid as a user does.
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"
#include "platform/forms/controls.h"
#include "platform/twips.h"
#include "platform/services/messagebox.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/dbgrid.h"
#include "shared/ModOpen.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "support/fake_services.h"
#include "support/program_folder_fixture.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemModel>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <initializer_list>
#include <utility>

class DialogsFixture : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        AbrirBase(GL_DBPrincipal, QStringLiteral("DBTalven15"));
        ASSERT_TRUE(GL_DBPrincipal.isOpen());
    }

    using Valores = std::initializer_list<std::pair<const char*, db::Variant>>;

    // Adds one row to a table of the given database.
    static void agregar(db::Database base, const QString& tabla, Valores valores)
    {
        db::Recordset rs = base.openRecordset(tabla);
        rs.AddNew();
        for (const auto& [campo, valor] : valores)
            rs.Fields(QString::fromLatin1(campo)).setValue(valor);
        rs.Update();
    }

    static int contar(db::Database base, const QString& consulta)
    {
        return base.openRecordset(consulta).RecordCount();
    }

    // Makes a cell of the grid current, as a click on it does.
    static void irACelda(platform::DBGrid* grilla, int fila, int col)
    {
        QTableView* vista = grilla->view();
        vista->setCurrentIndex(vista->model()->index(fila, col));
    }

    static void dobleClic(platform::DBGrid* grilla, int fila, int col)
    {
        QTableView* vista = grilla->view();
        const QModelIndex celda = vista->model()->index(fila, col);
        vista->scrollTo(celda);
        const QPoint centro = vista->visualRect(celda).center();
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, centro);
        QTest::mouseDClick(vista->viewport(), Qt::LeftButton, {}, centro);
    }

    static void clicEnTitulo(platform::DBGrid* grilla, int col)
    {
        QHeaderView* titulos = grilla->view()->horizontalHeader();
        const int x = titulos->sectionViewportPosition(col) + titulos->sectionSize(col) / 2;
        QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {}, QPoint(x, titulos->height() / 2));
    }

    // Types a text into a cell through its editor. Unless the editor is
    // left open, the text is then handed to the row as when the editor loses
    // the focus (the user clicks elsewhere).
    static void escribir(platform::DBGrid* grilla, int fila, int col, const QString& texto, bool dejarAbierto = false)
    {
        QTableView* vista = grilla->view();
        const QModelIndex celda = vista->model()->index(fila, col);
        vista->setCurrentIndex(celda);
        vista->edit(celda);
        auto* editor = qobject_cast<QLineEdit*>(vista->indexWidget(celda));
        ASSERT_NE(editor, nullptr) << "the cell opened no editor";
        editor->setText(texto);
        if (dejarAbierto)
            return;
        QAbstractItemDelegate* delegado = vista->itemDelegateForIndex(celda);
        emit delegado->commitData(editor);
        emit delegado->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }

    static QString carpetaCapturas()
    {
        const QString carpeta = QDir::tempPath() + QStringLiteral("/talven-capturas");
        QDir().mkpath(carpeta);
        return carpeta;
    }

    testing_support::FakeServices services;
};
