/*
 * Holds the pages' fixed texts in two sets, English and Russian, and fills their "{}"
 * placeholders. Each set is a PageTexts built by aggregate initialization, so its strings match
 * the struct's fields by position alone. A text left out shifts every later one onto the wrong
 * field, and the trailing fields become null pointers. TextsOf picks a set by language; Fill then
 * puts values into the chosen pattern in order. A page takes its texts from TextsOf and sends each
 * pattern through Fill before escaping.
 */
#include "tools/robot/http/page_texts.h"

namespace {

// Several texts here are patterns. startValue takes the start time, then the hours:
// Fill(startValue, {"12:00", "24"}) gives "12:00 UTC, 24 h". Others take a deadline, a call, a
// line, a count, a version or a status.
const PageTexts kEnglish = {
    "en",
    "Log robot",
    "Language",
    "All times are UTC.",
    // The editions.
    "Contests",
    "Send your log after the contest: the robot checks it at once and answers with a receipt, "
    "or with the errors to mend.",
    "No contest takes logs yet.",
    "Date",
    "Start",
    "{} UTC, {} h",
    "Logs until",
    "Send a log",
    "Logs received",
    // The upload form.
    "Send your log",
    "Send your log as a Cabrillo file (the .cbr your logger writes), or paste its text below. "
    "The robot checks it at once and answers with a receipt, or with the errors to mend and "
    "their line numbers.",
    "Logs are received until {} UTC. A log received later is kept too, but marked late.",
    "You may send a corrected log: every version is kept, the latest counts. For a corrected "
    "log, enter the key from the receipt of your first log.",
    "Log file (Cabrillo)",
    "… or paste the text of the log",
    "Key (only for a corrected log)",
    "Send the log",
    // The answer to an upload.
    "Log received",
    "Your log is stored. This is your receipt.",
    "Log already received",
    "This exact file was received before: this is the same receipt. No new version was stored.",
    "Log not accepted",
    "Nothing was stored. Mend the errors below and send the log again.",
    "Key needed",
    "A log from {} was received before. A later version needs the key from the receipt of the "
    "first log: without it, or with a wrong key, nothing is stored. Nothing was stored now.",
    "Lost the key? Ask the organisers for a new one.",
    "Your key",
    "Keep this key: it is shown only this once. You need it to send a corrected log and to see "
    "your versions.",
    "Your versions (keep this link too)",
    "Errors",
    "Warnings",
    "The log is accepted, but look at these:",
    "Line {}",
    "The whole log",
    // A receipt.
    "Receipt",
    "Call",
    "Version",
    "Received (UTC)",
    "SHA-256 of the file",
    "Category",
    "QSO lines",
    "Valid QSO lines",
    "Score by the rules",
    "Claimed score",
    "not given",
    "Received after the deadline",
    "yes: kept and marked late",
    "no",
    // The received list.
    "Logs received",
    "For each call its counting log: the latest received before the deadline. The SHA-256 "
    "lets you check that it is the file you sent.",
    "Logs: {}",
    "No log received yet.",
    "Versions",
    "Late",
    "late",
    // A station's versions.
    "{}: versions of the log",
    "Version {}",
    "Changes since version {}",
    "QSO lines removed: {}",
    "QSO lines added: {}",
    "No QSO line changed.",
    "No version of this log.",
    // An error.
    "Error {}",
    "To the contests",
};

// Each Russian pattern must keep the same number of "{}" as the English text of the same field, in
// the same order. Fill places values by position and cannot reorder them, so the caller passes the
// same list for either language.
const PageTexts kRussian = {
    "ru",
    "Приём отчётов",
    "Язык",
    "Всё время указано в UTC.",
    // The editions.
    "Соревнования",
    "Пришлите отчёт после соревнования: робот сразу проверит его и выдаст квитанцию или "
    "укажет ошибки, которые нужно исправить.",
    "Пока нет соревнований, на которые принимаются отчёты.",
    "Дата",
    "Начало",
    "{} UTC, {} ч",
    "Отчёты принимаются до",
    "Отправить отчёт",
    "Полученные отчёты",
    // The upload form.
    "Отправка отчёта",
    "Пришлите отчёт в формате Cabrillo (файл .cbr из вашего логгера) или вставьте его текст "
    "в поле ниже. Робот сразу проверит отчёт и выдаст квитанцию или перечислит ошибки с "
    "номерами строк.",
    "Отчёты принимаются до {} UTC. Отчёт, присланный позже, тоже сохраняется, но с отметкой "
    "об опоздании.",
    "Можно прислать исправленный отчёт: все версии сохраняются, засчитывается последняя. Для "
    "исправленного отчёта введите ключ из квитанции на первый отчёт.",
    "Файл отчёта (Cabrillo)",
    "… или вставьте текст отчёта",
    "Ключ (только для исправленного отчёта)",
    "Отправить отчёт",
    // The answer to an upload.
    "Отчёт принят",
    "Отчёт сохранён. Ваша квитанция:",
    "Этот отчёт уже получен",
    "Точно такой же файл уже был получен: это та же квитанция. Новая версия не создана.",
    "Отчёт не принят",
    "Ничего не сохранено. Исправьте ошибки, перечисленные ниже, и пришлите отчёт снова.",
    "Нужен ключ",
    "Отчёт от {} уже был получен. Для новой версии нужен ключ из квитанции на первый отчёт: "
    "без него или с неверным ключом отчёт не сохраняется. Сейчас ничего не сохранено.",
    "Потеряли ключ? Попросите у организаторов новый.",
    "Ваш ключ",
    "Сохраните этот ключ: он показан только один раз. Он нужен, чтобы прислать исправленный "
    "отчёт и посмотреть свои версии.",
    "Ваши версии (сохраните и эту ссылку)",
    "Ошибки",
    "Предупреждения",
    "Отчёт принят, но обратите внимание:",
    "Строка {}",
    "Весь отчёт",
    // A receipt.
    "Квитанция",
    "Позывной",
    "Версия",
    "Получен (UTC)",
    "SHA-256 файла",
    "Категория",
    "Строк QSO",
    "Строк QSO в зачёт",
    "Очки по положению",
    "Заявленные очки",
    "не указаны",
    "Получен после срока",
    "да: сохранён с отметкой об опоздании",
    "нет",
    // The received list.
    "Полученные отчёты",
    "Для каждого позывного показан засчитываемый отчёт: последний, полученный до срока. По "
    "SHA-256 можно убедиться, что это именно ваш файл.",
    "Отчётов: {}",
    "Пока не получено ни одного отчёта.",
    "Версий",
    "Опоздание",
    "после срока",
    // A station's versions.
    "{}: версии отчёта",
    "Версия {}",
    "Изменения после версии {}",
    "Убрано строк QSO: {}",
    "Добавлено строк QSO: {}",
    "Строки QSO не изменились.",
    "Нет ни одной версии отчёта.",
    // An error.
    "Ошибка {}",
    "К списку соревнований",
};

}  // namespace

// Every value other than kRu gets the English texts.
const PageTexts& TextsOf(Lang lang) {
  return lang == Lang::kRu ? kRussian : kEnglish;
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string out;
  auto value = values.begin();
  size_t at = 0;
  while (true) {
    const size_t mark = pattern.find("{}", at);
    // With no mark left, npos as the length copies the rest of the pattern.
    out += pattern.substr(at, mark == std::string_view::npos ? mark : mark - at);
    if (mark == std::string_view::npos) break;
    if (value != values.end()) out += *value++;
    // Moves past the two characters of "{}". Only the pattern is searched, never the output, so a
    // value that itself contains "{}" is left as it is.
    at = mark + 2;
  }
  return out;
}
