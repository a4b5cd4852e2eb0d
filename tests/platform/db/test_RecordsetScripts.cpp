// Record sets over one table read their rows only when they become current.
// Scripts of moves, searches and edits run on a set and on a model of what
// the set must show (the set's rules: RecordCount exact, a deleted row leaves
// no current row until the next move, added rows go to the end, the current
// row keeps what was read until the set moves), and both are compared after
// every step.
#include "EngineTestSupport.h"

#include <algorithm>
#include <map>

using namespace vako;
using namespace vako::dao;
using namespace vako::test;

namespace {

constexpr int kRows = 40;

QString nameOf(int id) { return QStringLiteral("NOM%1").arg(id, 3, 10, QLatin1Char('0')); }
QDate dayOf(int id) { return QDate(2020, 1, 1).addDays(id * 37); }

struct Model {
    std::vector<int> ids;             // set order
    std::map<int, QString> names;     // in the file
    std::map<int, QString> shown;     // the current row as read
    int pos = 0;
    bool deleted = false;
    int nextId = kRows + 1;

    int count() const { return int(ids.size()); }
    bool hasCurrent() const { return !deleted && pos >= 0 && pos < count(); }
};

class RecordsetScriptTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        db = newDatabase("club.vak", "judo");
        db->createTable("Cours", {field("n", dbLong, 0, true), field("nom", dbText, 20), field("jour", dbDate),
                                  field("groupe", dbInteger)});
        Transaction tr(*db);
        for (int id = 1; id <= kRows; ++id) {
            db->execute("INSERT INTO Cours (nom, jour, groupe) VALUES (?, ?, ?)", {nameOf(id), dayOf(id), id % 4});
            m.names[id] = nameOf(id);
        }
        tr.commit();
        // Set order: by group, then by number.
        for (int g = 0; g < 4; ++g)
            for (int id = 1; id <= kRows; ++id)
                if (id % 4 == g)
                    m.ids.push_back(id);
    }

    void check(const std::string& where)
    {
        SCOPED_TRACE(where);
        ASSERT_EQ(rs->recordCount(), m.count());
        EXPECT_EQ(rs->eof(), !m.deleted && (m.count() == 0 || m.pos >= m.count()));
        EXPECT_EQ(rs->bof(), !m.deleted && (m.count() == 0 || m.pos < 0));
        EXPECT_EQ(rs->absolutePosition(), m.hasCurrent() ? m.pos : -1);
        if (!m.hasCurrent()) {
            EXPECT_EQ(errorOf([&] { rs->value("nom"); }), ErrNoCurrentRecord);
            return;
        }
        const int id = m.ids[size_t(m.pos)];
        EXPECT_EQ(rs->value("n").toInt(), id);
        const QString expected = m.shown.count(id) ? m.shown[id] : m.names[id];
        EXPECT_EQ(rs->value("nom").toString(), expected);
        EXPECT_EQ(rs->value("jour"), QVariant(dayOf(id)));
        EXPECT_EQ(rs->value("groupe").toInt(), id % 4);
        // What was read stays until the set moves.
        m.shown.clear();
        m.shown[id] = expected;
    }

    void moved() { m.shown.clear(); }

    void run(const QString& op)
    {
        const QChar k = op.at(0);
        const int arg = op.size() > 1 ? op.mid(1).toInt() : 0;
        if (k == 'F') {
            rs->moveFirst();
            m.pos = 0, m.deleted = false;
        } else if (k == 'L') {
            rs->moveLast();
            m.pos = m.count() - 1, m.deleted = false;
        } else if (k == 'N') {
            rs->moveNext();
            if (m.deleted)
                m.deleted = false;
            else
                ++m.pos;
        } else if (k == 'P') {
            rs->movePrevious();
            if (m.deleted)
                m.deleted = false;
            --m.pos;
        } else if (k == 'M' || k == 'B') {
            const int rows = k == 'M' ? arg : -arg;
            rs->move(rows);
            int target = m.deleted && rows != 0 ? m.pos + rows - (rows > 0 ? 1 : 0) : m.pos + rows;
            m.deleted = false;
            m.pos = std::clamp(target, -1, m.count());
        } else if (k == 'A') {
            rs->setAbsolutePosition(arg);
            m.pos = arg, m.deleted = false;
        } else if (k == 'f' || k == 'g') {
            // FindFirst / FindNext of the rows of group `arg`.
            const QString criteria = QStringLiteral("groupe = %1").arg(arg);
            int from = 0;
            if (k == 'f')
                rs->findFirst(criteria);
            else {
                rs->findNext(criteria);
                from = m.deleted ? m.pos : m.pos + 1;
            }
            int found = -1;
            for (int p = std::max(from, 0); p < m.count() && found < 0; ++p)
                if (m.ids[size_t(p)] % 4 == arg)
                    found = p;
            EXPECT_EQ(rs->noMatch(), found < 0);
            if (found >= 0)
                m.pos = found, m.deleted = false;
        } else if (k == 'E') {
            rs->edit();
            const int id = m.ids[size_t(m.pos)];
            const QString name = QStringLiteral("EDIT%1").arg(id);
            rs->setValue("nom", name);
            EXPECT_EQ(rs->value("nom").toString(), name);
            rs->update();
            m.names[id] = name;
        } else if (k == 'D') {
            rs->deleteRecord();
            m.names.erase(m.ids[size_t(m.pos)]);
            m.ids.erase(m.ids.begin() + m.pos);
            m.deleted = true;
        } else if (k == 'I') {
            const bool atEnd = m.pos >= m.count();
            rs->addNew();
            rs->setValue("nom", nameOf(m.nextId));
            rs->setValue("jour", dayOf(m.nextId));
            rs->setValue("groupe", m.nextId % 4);
            rs->update();
            m.ids.push_back(m.nextId);
            m.names[m.nextId] = nameOf(m.nextId);
            ++m.nextId;
            if (atEnd && !m.deleted)
                m.pos = m.count();
        } else if (k == 'X') {
            // Another statement renames row `arg` of the table.
            const QString name = QStringLiteral("AUTRE%1").arg(arg);
            db->execute("UPDATE Cours SET nom = ? WHERE n = ?", {name, arg});
            m.names[arg] = name;
            return; // the set does not move
        }
        moved();
    }

    std::unique_ptr<Database> db;
    std::unique_ptr<Recordset> rs;
    Model m;
};

TEST_P(RecordsetScriptTest, SetShowsWhatTheModelShows)
{
    rs = db->openRecordset("SELECT * FROM Cours ORDER BY groupe, n");
    check("open");
    int step = 0;
    for (const QString& op : QString::fromUtf8(GetParam()).split(' ', Qt::SkipEmptyParts)) {
        run(op);
        check(QStringLiteral("step %1: %2").arg(++step).arg(op).toStdString());
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, RecordsetScriptTest,
    ::testing::Values(
        // Walks forward and back, jumps.
        "N N N N N N N N N N N N N N N N N N N N N N N N N N N N N N N N N N N N N N N N",
        "L P P P P F N N L",
        "M5 M5 B3 M100 L B100 F M39 A17 N N A0 N",
        "A39 N",
        // Edits of the current row, during a walk and after jumps.
        "E N E N N E P A20 E L E F E",
        // Deleting while walking, at both ends, and every row.
        "D N D N N D P D L D M2 F D N D N D",
        "D N D N D N D N D N D N D N D N D N D N D N D N D N D N D N D N D N D N D N D N",
        "L D P D M1 F",
        // Searches, with edits and deletes between them.
        "f1 g1 g1 g1 E g1 D g1 g1 f3 g3 g2 f0 g0 L g0",
        "f2 D g2 D g2 I g2 g2 g2 g2 g2 g2 g2",
        // Added rows go to the end.
        "I I L I N I F I N N",
        "L N I I P P",
        // Writes of other statements: rows not yet read show them, the
        // current row keeps what was read until the set moves.
        "N X2 X5 N N N X9 X13 M3 N N F N",
        "A10 X30 X31 N N N N X1 F"));

TEST(RecordsetRowsTest, ARowDeletedByAnotherStatementHasNoValues)
{
    auto db = newDatabase();
    db->createTable("T", {field("n", dbInteger)});
    for (int i = 1; i <= 4; ++i)
        db->execute("INSERT INTO T VALUES (?)", {i});
    auto rs = db->openRecordset("SELECT * FROM T ORDER BY n");
    EXPECT_EQ(rs->value("n").toInt(), 1);
    db->execute("DELETE FROM T WHERE n = 2");
    EXPECT_EQ(rs->value("n").toInt(), 1); // the current row keeps what was read
    rs->moveNext();
    EXPECT_EQ(rs->recordCount(), 4);
    EXPECT_EQ(errorOf([&] { rs->value("n"); }), ErrNoCurrentRecord);
    rs->moveNext();
    EXPECT_EQ(rs->value("n").toInt(), 3);
}

} // namespace
