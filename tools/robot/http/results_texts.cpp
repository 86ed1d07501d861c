/*
 * Holds the English and Russian texts of the results pages and of a station's report, and picks
 * one table by language. Both tables are aggregate-initialized, so a string's position decides
 * which ResultsTexts field it fills. Their order must follow the struct's field order exactly, and
 * a new field needs a string at the same place in both tables. A "{}" marks where Fill puts a
 * value; remarkOn takes two, the line and then the time.
 */
#include "tools/robot/http/results_texts.h"

namespace {

// 31 strings, from resultsTitle down to remarkBadText. Adjacent literals join into one field, as
// in bundleNote and remarksOpen.
const ResultsTexts kEnglish = {
    "Results",
    "Final results, published {} UTC.",
    "The results are not published yet.",
    "Find your call in its category: rank, call and checked score come first.",
    "Rank",
    "Call",
    "Checked score",
    "Claimed score",
    "QSO lines",
    "Downloads",
    "Results table (CSV)",
    "Everything to check again (zip)",
    "The bundle holds the results, every station's report, every counting log as received "
    "(addresses and e-mail addresses taken out) and the manifest: the checker's version, its "
    "options and the SHA-256 of every log it read.",
    "All results",
    "Check report of {}",
    "Preliminary results (run {}): not final yet.",
    "Final results (run {}).",
    "There is no check report for this station yet.",
    "Remarks",
    "If a verdict below is wrong, leave a remark on its line until {} UTC; the organisers read "
    "every remark before the results are final.",
    "If a verdict below is wrong, leave a remark on its line until the results are final; the "
    "organisers read every remark.",
    "Remarks are no longer taken.",
    "No remark left.",
    "Line {}, {} UTC",
    "Line of your log",
    "Your remark",
    "Leave the remark",
    "Your remark is stored.",
    "Remarks are no longer taken for these results.",
    "That line is no QSO line of your checked log.",
    "A remark is 1 to 1000 characters of text.",
};

// Same field order as kEnglish. A string left out would leave the last fields as null pointers,
// not as empty texts.
const ResultsTexts kRussian = {
    "Результаты",
    "Окончательные результаты, опубликованы {} UTC.",
    "Результаты ещё не опубликованы.",
    "Найдите свой позывной в своей категории: сначала место, позывной и зачётный результат.",
    "Место",
    "Позывной",
    "Зачётный результат",
    "Заявленный результат",
    "Строк QSO",
    "Файлы",
    "Таблица результатов (CSV)",
    "Всё для повторной проверки (zip)",
    "В архиве: результаты, отчёты всех станций, все зачётные отчёты в полученном виде (без "
    "адресов и адресов электронной почты) и манифест: версия программы проверки, её параметры "
    "и SHA-256 каждого прочитанного отчёта.",
    "Все результаты",
    "Отчёт проверки {}",
    "Предварительные результаты (проверка {}): ещё не окончательные.",
    "Окончательные результаты (проверка {}).",
    "Отчёта проверки для этой станции пока нет.",
    "Замечания",
    "Если решение по строке ниже неверно, оставьте замечание к этой строке до {} UTC; "
    "организаторы прочтут каждое замечание до окончательных результатов.",
    "Если решение по строке ниже неверно, оставьте замечание к этой строке до окончательных "
    "результатов; организаторы прочтут каждое замечание.",
    "Замечания больше не принимаются.",
    "Замечаний нет.",
    "Строка {}, {} UTC",
    "Строка вашего отчёта",
    "Ваше замечание",
    "Оставить замечание",
    "Ваше замечание сохранено.",
    "Замечания к этим результатам больше не принимаются.",
    "Эта строка — не строка QSO вашего проверенного отчёта.",
    "Замечание — от 1 до 1000 знаков текста.",
};

}  // namespace

// Every language other than kRu gets English.
const ResultsTexts& ResultsTextsOf(Lang lang) {
  return lang == Lang::kRu ? kRussian : kEnglish;
}
