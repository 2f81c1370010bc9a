// The toolkit's file dialog speaks Spanish under any session language, and
// its columns are wide enough for what they show.
#include "platform/services/file_dialog_view.h"

#include <QAbstractProxyModel>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

TEST(FileDialogView, DatesAndTypesInSpanishInColumnsThatShowThemWhole)
{
    QTemporaryDir dir;
    QFile memo(dir.filePath(QStringLiteral("compras.rtf")));
    ASSERT_TRUE(memo.open(QIODevice::WriteOnly));
    memo.write(QByteArray(575, 'x'));
    memo.flush(); // else closing writes it, and the time with it
    memo.setFileTime(QDateTime(QDate(2026, 12, 13), QTime(6, 38, 27)), QFileDevice::FileModificationTime);
    memo.close();
    QDir(dir.path()).mkdir(QStringLiteral("viejos"));

    QFileDialog dialogo(nullptr, QStringLiteral("Guardar Memo"));
    // With the native dialog off, the widget tree, its model and its tree view exist to be
    // inspected.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setViewMode(QFileDialog::Detail);
    platform::prepareFileDialogView(dialogo);
    auto* modelo = dialogo.findChild<QFileSystemModel*>();
    ASSERT_NE(modelo, nullptr);
    QSignalSpy cargado(modelo, &QFileSystemModel::directoryLoaded);
    dialogo.setDirectory(dir.path());
    dialogo.show();
    // The model loads the folder asynchronously: the signal may fire before show returns, so the
    // count is checked before waiting up to five seconds.
    ASSERT_TRUE(cargado.count() > 0 || cargado.wait(5000));

    // The view shows the proxy's rows, so source indexes are mapped through it before any cell is
    // read.
    QAbstractProxyModel* vista = dialogo.proxyModel();
    ASSERT_NE(vista, nullptr);
    const QModelIndex archivo = vista->mapFromSource(modelo->index(memo.fileName()));
    const QModelIndex carpeta = vista->mapFromSource(modelo->index(dir.filePath(QStringLiteral("viejos"))));
    ASSERT_TRUE(archivo.isValid());
    auto celda = [&](const QModelIndex& fila, int columna) {
        return vista->data(fila.siblingAtColumn(columna), Qt::DisplayRole).toString();
    };
    // Column 3 shows day/month/year and hours:minutes without seconds; column 2 gives the type,
    // also for a folder.
    EXPECT_EQ(celda(archivo, 3), QStringLiteral("13/12/2026 06:38"));
    EXPECT_EQ(celda(archivo, 2), QStringLiteral("Archivo RTF"));
    EXPECT_EQ(celda(carpeta, 2), QStringLiteral("Carpeta"));
    EXPECT_EQ(vista->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Modificado"));

    // Every column but the name's holds its text and its title whole.
    auto* arbol = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(arbol, nullptr);
    const QFontMetrics fm(arbol->font());
    // Column 0, the name, is left out; the + 8 asks for a margin past the bare text width.
    for (int columna = 1; columna <= 3; ++columna) {
        const QString texto = celda(archivo, columna);
        const QString titulo = vista->headerData(columna, Qt::Horizontal).toString();
        EXPECT_GT(arbol->columnWidth(columna), fm.horizontalAdvance(texto) + 8) << texto.toStdString();
        EXPECT_GT(arbol->columnWidth(columna), QFontMetrics(arbol->header()->font()).horizontalAdvance(titulo) + 8)
            << titulo.toStdString();
    }
}
