// The events shipped with the program: every line of the text source is a
// well-formed event of a real day of the period, in date order, and the
// odaline.dat built from it reads back as the same lines.
#include "evenements.h"
#include "republicain.h"

#include <QtTest>

using namespace evenements;

class tst_evenements_livres : public QObject {
    Q_OBJECT

    QString m_texte;
    QStringList m_lignes;

private slots:
    void initTestCase()
    {
        QFile f(ODALINE_EVENEMENTS_TXT);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.errorString()));
        const QByteArray octets = f.readAll();
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        m_texte = utf8.decode(octets);
        QVERIFY2(!utf8.hasError(), "the events text is not valid UTF-8");
        const journal j(m_texte);
        for (qsizetype i = 0; i < j.nb_evenements(); ++i)
            m_lignes << j.ligne(i);
        QVERIFY(!m_lignes.isEmpty());
    }

    void lignes_bien_formees()
    {
        qint64 precedent = republicain::premier_jour_periode;
        for (qsizetype i = 0; i < m_lignes.size(); ++i) {
            const QString& l = m_lignes[i];
            const QByteArray ou = QString("line %1: %2").arg(i + 1).arg(l).toUtf8();
            QVERIFY2(l.size() >= 10 && l[8] == u' ', ou.constData());
            const QString date = l.sliced(6, 2) + '/' + l.sliced(4, 2) + '/' + l.first(4);
            for (const QChar c : QStringView(l).first(8))
                QVERIFY2(c >= u'0' && c <= u'9', ou.constData());

            const auto jour = republicain::lire_date_courte(date.toStdString());
            QVERIFY2(jour, (ou + " is no real day").constData());
            const qint64 numero = republicain::numero_jour(*jour);
            QVERIFY2(numero >= republicain::premier_jour_periode
                         && numero <= republicain::dernier_jour_periode,
                     (ou + " is outside 22/09/1792-31/12/1805").constData());
            QVERIFY2(numero >= precedent, (ou + " is out of date order").constData());
            precedent = numero;

            const qsizetype caracteres = QStringView(l).sliced(9).toUcs4().size();
            QVERIFY2(caracteres >= 1 && caracteres <= longueur_max_evenement,
                     (ou + " has no text or more than 250 characters").constData());
            QVERIFY2(!l[9].isSpace(), (ou + ": more than one space after the day").constData());
        }
    }

    void fichier_construit_relu()
    {
        const std::optional<journal> j = charger(ODALINE_DAT);
        QVERIFY(j);
        QCOMPARE(j->nb_evenements(), m_lignes.size());
        for (qsizetype i = 0; i < m_lignes.size(); ++i)
            QCOMPARE(j->ligne(i), m_lignes[i]);
        const QString &premiere = m_lignes.first();
        const QString date = premiere.sliced(6, 2) + '/' + premiere.sliced(4, 2) + '/' + premiere.first(4);
        QCOMPARE(j->evenement(date), premiere.sliced(9));
    }
};

QTEST_APPLESS_MAIN(tst_evenements_livres)
#include "tst_evenements_livres.moc"
