// Transactions on a connection: what a commit keeps, what a rollback
// gives up, and what another connection sees meanwhile.
#include "support/db_fixture.h"

namespace {

class TransactionTest : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        makeDatabase(QStringLiteral("T.mdb"), QStringLiteral("CREATE TABLE T (N LONG INTEGER NOT NULL UNIQUE)"));
    }
    int count(db::Database& d) { return d.openRecordset(QStringLiteral("T")).RecordCount(); }
};

TEST_F(TransactionTest, CommitKeepsTheRowsAndRollbackGivesThemUp)
{
    db::Database d = openDatabase(QStringLiteral("T.mdb"));
    db::Database other = openDatabase(QStringLiteral("T.mdb"));

    d.BeginTrans();
    d.execute(QStringLiteral("INSERT INTO T (N) VALUES (1)"));
    d.execute(QStringLiteral("INSERT INTO T (N) VALUES (2)"));
    EXPECT_EQ(count(d), 2);
    EXPECT_EQ(count(other), 0); // not in the file until the commit
    d.CommitTrans();
    EXPECT_EQ(count(other), 2);

    d.BeginTrans();
    db::Recordset rs = d.openRecordset(QStringLiteral("T"));
    rs.AddNew();
    rs.Fields(QStringLiteral("N")).setValue(db::Variant::longValue(3));
    rs.Update();
    // A refused row leaves the transaction and the rows before it alone.
    rs.AddNew();
    rs.Fields(QStringLiteral("N")).setValue(db::Variant::longValue(1));
    EXPECT_EQ(errorOf([&] { rs.Update(); }), db::ErrDuplicateKey);
    rs.CancelUpdate();
    EXPECT_EQ(count(d), 3);
    d.Rollback();
    EXPECT_EQ(count(d), 2);
}

TEST_F(TransactionTest, AClosedConnectionOrAMisplacedCallRaises)
{
    db::Database d = openDatabase(QStringLiteral("T.mdb"));
    EXPECT_NE(errorOf([&] { d.CommitTrans(); }), 0); // no transaction open
    d.close();
    EXPECT_EQ(errorOf([&] { d.BeginTrans(); }), db::ErrObjectClosed);
    db::Database unset;
    EXPECT_EQ(errorOf([&] { unset.Rollback(); }), db::ErrObjectClosed);
}

} // namespace
