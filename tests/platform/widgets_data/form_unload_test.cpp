// A record form built on the form layer writes what was typed in its bound
// controls when it unloads, and stays open when the row is refused.
#include "platform/forms/form.h"
#include "test_form.h"

#include <QLineEdit>
#include <QTest>

namespace {

// A form named "FrmCiudad" with a data control and two boxes bound to C_CODE and C_NAME; its
// members are public so the tests can type into the boxes and see how often its own Form_Unload
// ran.
class CityForm : public platform::Form {
public:
    CityForm(QString path, QString password)
        : platform::Form(QStringLiteral("FrmCiudad")), path_(std::move(path)), password_(std::move(password)) {}

    platform::DataControl* data = nullptr;
    QLineEdit* code = nullptr;
    QLineEdit* name = nullptr;
    // Counts Form_Unload calls: the tests expect 1 after the row is written and 0 when the row is
    // refused.
    int unloads = 0;

protected:
    void createControls(QWidget* window) override
    {
        data = new platform::DataControl(window);
        code = new QLineEdit(window);
        name = new QLineEdit(window);
        data->setConnect(QStringLiteral(";PWD=") + password_);
        data->setDatabaseName(path_);
        // Ordered by code, the fixture rows read BUE, COR, MZA, ROS, so the first row shown is
        // BUE, as the first test checks.
        data->setRecordSource(QStringLiteral("Select * From Cities Order by C_CODE"));
        data->bind(code, QStringLiteral("C_CODE"));
        data->bind(name, QStringLiteral("C_NAME"));
    }
    void Form_Load() override { data->Refresh(); }
    // The int& argument is left untouched, so in the second test only the refused row can keep the
    // form open.
    void Form_Unload(int&) override { ++unloads; }

private:
    QString path_;
    QString password_;
};

class FormUnloadTest : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        path = makeDatabase(QStringLiteral("Cities.mdb"), QString::fromUtf8(kCitySchema));
    }
    // Reads through a database opened apart from the form, so it sees only what reached the file;
    // gives "<missing>" when no row has that code.
    QString nameOf(const QString& code)
    {
        db::Database d = openDatabase(QStringLiteral("Cities.mdb"));
        db::Recordset rs = d.openRecordset(QStringLiteral("Select * From Cities Where C_CODE = '%1'").arg(code));
        return rs.RecordCount() ? rs.Fields(QStringLiteral("C_NAME")).Value().toString() : QStringLiteral("<missing>");
    }
    QString path;
};

} // namespace

TEST_F(FormUnloadTest, TypedRowIsWrittenBeforeTheFormsOwnUnload)
{
    CityForm form(path, QString::fromLatin1(kPassword));
    form.Load();
    form.Show(); // a hidden window takes no keys
    ASSERT_EQ(form.code->text(), QStringLiteral("BUE"));
    form.name->selectAll();
    QTest::keyClicks(form.name, QStringLiteral("Capital Federal"));
    EXPECT_TRUE(form.Unload());
    EXPECT_EQ(form.unloads, 1);
    EXPECT_EQ(nameOf(QStringLiteral("BUE")), QStringLiteral("Capital Federal"));
}

TEST_F(FormUnloadTest, RefusedRowKeepsTheFormOpenUnlessTheProgramIsEnding)
{
    CityForm form(path, QString::fromLatin1(kPassword));
    form.Load();
    form.Show();
    QList<int> errors;
    QObject::connect(form.data, &platform::DataControl::Error, [&](int n, const QString&) { errors << n; });
    form.code->selectAll();
    // The unique index Cities_Code makes this key a duplicate, so writing the row fails with
    // ErrDuplicateKey.
    QTest::keyClicks(form.code, QStringLiteral("COR")); // another row's key
    EXPECT_FALSE(form.Unload());
    EXPECT_TRUE(form.IsLoaded());
    EXPECT_EQ(form.unloads, 0);
    EXPECT_EQ(errors, QList<int>{db::ErrDuplicateKey});
    EXPECT_EQ(form.code->text(), QStringLiteral("COR")); // as the user left it

    // When the main window goes, the form goes with it.
    EXPECT_TRUE(form.Unload(platform::vbFormMDIForm));
    EXPECT_FALSE(form.IsLoaded());
    // The refused row was never written, so BUE still holds its stored name.
    EXPECT_EQ(nameOf(QStringLiteral("BUE")), QStringLiteral("Buenos Aires"));
}
