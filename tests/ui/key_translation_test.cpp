// Qt key events become the key map's virtual key codes and modifiers, and typed characters
// become Latin-1.
#include <QKeyEvent>
#include <QTest>

#include "controls/key_translation.h"

namespace quor::test {

// A Qt Test object: each private slot is one test, and QTest runs a slot once per row of the table
// that its matching _data slot fills.
class KeyTranslationTest : public QObject {
  Q_OBJECT

 private slots:
  void KeysBecomeVirtualKeyCodes_data();
  void KeysBecomeVirtualKeyCodes();
  void TypedCharactersAreLatin1_data();
  void TypedCharactersAreLatin1();
};

// Each row gives a Qt key, Qt modifier bits, the expected code and the expected shift state. The
// rows fix the shift state as a bit set: Shift 1, Alt 2, Ctrl 4, so Ctrl+Shift gives 5. Keypad
// adds no bit, as Ctrl+Keypad still gives 4.
void KeyTranslationTest::KeysBecomeVirtualKeyCodes_data() {
  QTest::addColumn<int>("QtKey");
  QTest::addColumn<int>("Modifiers");
  QTest::addColumn<int>("Code");
  QTest::addColumn<int>("Shift");
  const int Shift = Qt::ShiftModifier;
  const int Ctrl = Qt::ControlModifier;
  const int Alt = Qt::AltModifier;
  const int Keypad = Qt::KeypadModifier;
  // Letters and digits give their upper-case ASCII codes: Key_A 65, Key_Z 90, Key_7 55.
  QTest::newRow("letter") << int(Qt::Key_A) << 0 << 65 << 0;
  QTest::newRow("Ctrl+Shift+letter") << int(Qt::Key_Z) << (Ctrl | Shift) << 90 << 5;
  QTest::newRow("digit") << int(Qt::Key_7) << Ctrl << 55 << 4;
  // Qt names the shifted symbol, Key_Exclam, but the code is the one for the key pressed, 49 for
  // '1'. The Shift bit stays set.
  QTest::newRow("Shift+1 is the 1 key") << int(Qt::Key_Exclam) << (Ctrl | Shift) << 49 << 5;
  QTest::newRow("Shift+0 is the 0 key") << int(Qt::Key_ParenRight) << (Ctrl | Shift) << 48 << 5;
  // '=' and '+' share the code 187 whether shifted or not. Only the Keypad modifier moves plus to
  // its own code, 107.
  QTest::newRow("equals is PLUS") << int(Qt::Key_Equal) << Ctrl << 187 << 4;
  QTest::newRow("plus is PLUS") << int(Qt::Key_Plus) << (Ctrl | Shift) << 187 << 5;
  QTest::newRow("minus is MINUS") << int(Qt::Key_Minus) << Ctrl << 189 << 4;
  QTest::newRow("keypad plus") << int(Qt::Key_Plus) << (Ctrl | Keypad) << 107 << 4;
  QTest::newRow("keypad minus") << int(Qt::Key_Minus) << Keypad << 109 << 0;
  // With Keypad, digits get codes of their own (3 gives 99), but arrows keep the plain arrow code
  // 37.
  QTest::newRow("keypad digit") << int(Qt::Key_3) << Keypad << 99 << 0;
  QTest::newRow("keypad arrow stays an arrow") << int(Qt::Key_Left) << Keypad << 37 << 0;
  // Backtab has no code of its own. It becomes TAB 9 with Shift bit 1, even though the row's
  // modifiers are 0.
  QTest::newRow("Backtab is Shift+TAB") << int(Qt::Key_Backtab) << 0 << 9 << 1;
  QTest::newRow("Return") << int(Qt::Key_Return) << 0 << 13 << 0;
  // Return and keypad Enter both give 13.
  QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Keypad << 13 << 0;
  QTest::newRow("Alt+F1") << int(Qt::Key_F1) << Alt << 112 << 2;
  QTest::newRow("F12") << int(Qt::Key_F12) << 0 << 123 << 0;
  QTest::newRow("PageDown") << int(Qt::Key_PageDown) << 0 << 34 << 0;
  QTest::newRow("Insert") << int(Qt::Key_Insert) << Shift << 45 << 1;
  QTest::newRow("Delete") << int(Qt::Key_Delete) << Ctrl << 46 << 4;
  QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << 8 << 0;
  QTest::newRow("comma") << int(Qt::Key_Comma) << 0 << 188 << 0;
  // A key that the map lacks yields 0 for both the code and the shift state.
  QTest::newRow("no key of the map") << int(Qt::Key_VolumeUp) << 0 << 0 << 0;
}

// Builds a press event with no text from the row's key and modifiers, then checks both fields of
// the translated key.
void KeyTranslationTest::KeysBecomeVirtualKeyCodes() {
  QFETCH(int, QtKey);
  QFETCH(int, Modifiers);
  QFETCH(int, Code);
  QFETCH(int, Shift);
  const QKeyEvent Event(QEvent::KeyPress, QtKey, Qt::KeyboardModifiers(Modifiers));
  const ui::TTranslatedKey Key = ui::TranslateKey(Event);
  QCOMPARE(Key.Key, Code);
  QCOMPARE(int(Key.Shift), Shift);
}

// Each row gives the event text, the modifiers and the expected bytes. An empty QByteArray means
// nothing is typed.
void KeyTranslationTest::TypedCharactersAreLatin1_data() {
  QTest::addColumn<QString>("Text");
  QTest::addColumn<int>("Modifiers");
  QTest::addColumn<QByteArray>("Typed");
  QTest::newRow("a letter") << QString("a") << 0 << QByteArray("a");
  QTest::newRow("shifted") << QString("A") << int(Qt::ShiftModifier) << QByteArray("A");
  // U+00E9 has a Latin-1 byte and comes out as the single byte 0xE9. U+20AC has none and yields no
  // bytes at all.
  QTest::newRow("Latin-1 letter") << QString::fromUtf8("\u00e9") << 0 << QByteArray("\xe9");
  QTest::newRow("outside Latin-1") << QString::fromUtf8("\u20ac") << 0 << QByteArray();
  // Ctrl alone or Alt alone makes the key a command, so nothing is typed even when the event
  // carries a printable letter.
  QTest::newRow("Ctrl is a command") << QString("\x03") << int(Qt::ControlModifier) << QByteArray();
  QTest::newRow("Ctrl with a letter text") << QString("c") << int(Qt::ControlModifier) << QByteArray();
  QTest::newRow("Alt is a command") << QString("x") << int(Qt::AltModifier) << QByteArray();
  // Ctrl and Alt together still type their text.
  QTest::newRow("AltGr types") << QString("@") << int(Qt::ControlModifier | Qt::AltModifier) << QByteArray("@");
  // Every character here is a control character, so the whole text yields nothing.
  QTest::newRow("control characters") << QString("\t\r\x7f") << 0 << QByteArray();
}

void KeyTranslationTest::TypedCharactersAreLatin1() {
  QFETCH(QString, Text);
  QFETCH(int, Modifiers);
  QFETCH(QByteArray, Typed);
  // Key_unknown leaves only the text and modifiers to decide. The std::string result is compared
  // byte for byte.
  const QKeyEvent Event(QEvent::KeyPress, Qt::Key_unknown, Qt::KeyboardModifiers(Modifiers), Text);
  QCOMPARE(QByteArray::fromStdString(ui::TypedCharacters(Event)), Typed);
}

}  // namespace quor::test

// QTEST_MAIN supplies main(), which runs every slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(quor::test::KeyTranslationTest)
#include "key_translation_test.moc"
