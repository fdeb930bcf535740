// Text, real and integer questions driven by a script of typed lines: answers and every byte written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/dialogue.h"
#include "support/console_capture.h"
#include "support/fresh_run_test.h"
#include "support/stop_of.h"
#include "util/fixed_text.h"
#include "util/program_stop.h"

namespace varn {
namespace {

// Refused entries use only this field. askAll calls answerRefused() for them and nothing else, so
// a table can put a refusal between two questions and see its effect in the next one.
enum class Ask { Str, Rea, Int, Refused };  // Refused: the caller refuses the answer just given

// One entry for askAll. initial and expected are strings for every kind, so one table can mix
// text, real and integer questions. Text values are padded to kAnswerLength; real and integer
// values go through std::stof and std::stoi.
struct Question {
  Ask ask;
  std::string prompt = "";
  // Passed unchanged to the ASK call. The tables use modes -1, 0, 1 and 2, and each mode treats
  // typed-ahead fields, empty fields and a held slash differently.
  int32_t mode = 0;
  std::string initial = "";   // the default, as C++ reads it for numbers
  std::string expected = "";  // the answer
};

// input is the whole console script. output is every byte the questions write, compared exactly.
// Cues such as " A >" end without a newline, so they run together, as in " A > D >".
struct Dialogue {
  std::string name;
  std::string input;
  std::vector<Question> questions;
  std::string output;
};

// Text answers are this long, so "abcdefghijk" is expected back as "abcdefgh".
constexpr std::size_t kAnswerLength = 8;

using AskTest = test::FreshRunTest;

// The first of the two lines written when a number field does not parse; echoedToken builds the
// second.
const std::string kBadLineStart = " Error in the string: \a\n";
// The field is echoed after one blank and padded to kLineLength. The cut field keeps its
// delimiter, so a bad "x" inside "1 x 3" is echoed as "x " followed by blanks.
std::string echoedToken(const std::string& field) { return " " + fixedText(field, kLineLength) + "\n"; }

// Questions run in order against the one captured console. Each question sees what the earlier
// ones left of the typed-ahead line, and that carry-over is what the tables check.
void askAll(const std::vector<Question>& questions) {
  for (std::size_t i = 0; i < questions.size(); ++i) {
    const Question& q = questions[i];
    // Numbering from 1 with the prompt names the question inside the dialogue when an expectation
    // fails.
    SCOPED_TRACE("question " + std::to_string(i + 1) + " \"" + q.prompt + "\"");
    switch (q.ask) {
      case Ask::Str: {
        // The answer starts as the padded default, and ASKSTR either overwrites it or leaves it.
        // The expected text gets the same padding, so an expected "" means eight blanks.
        std::string answer = fixedText(q.initial, kAnswerLength);
        ASKSTR(q.prompt, q.mode, answer);
        EXPECT_EQ(answer, fixedText(q.expected, kAnswerLength));
        break;
      }
      case Ask::Rea: {
        // The expected value is compared with exact float equality. It must parse to the same
        // float the dialogue produces, which holds for "1.5", "2.5" and the whole numbers used.
        float value = std::stof(q.initial);
        ASKREA(q.prompt, q.mode, value);
        EXPECT_EQ(value, std::stof(q.expected));
        break;
      }
      case Ask::Int: {
        // std::stoi reads "-2147483648", the smallest int32_t, which the 32-bit case expects to be
        // accepted.
        int32_t value = std::stoi(q.initial);
        ASKINT(q.prompt, q.mode, value);
        EXPECT_EQ(value, std::stoi(q.expected));
        break;
      }
      // Its effect shows only in the next entry. For example, "4 / 7" with a refused held slash
      // gives B the value 7 instead of its default 6.
      case Ask::Refused: answerRefused(); break;
    }
  }
}

TEST_F(AskTest, AnswersAndConsoleBytes) {
  using enum Ask;
  const std::vector<Dialogue> dialogues = {
      {"typed-ahead fields answer mode 1 questions; a fresh line when none is left",
       "1 2 3\n4\n",
       {{Rea, "A", 1, "0", "1"}, {Rea, "B", 1, "0", "2"}, {Rea, "C", 1, "0", "3"}, {Rea, "D", 1, "9", "4"}},
       " A > D >"},
      {"mode 2 keeps its default when no field is left",
       "1 2 3\n",
       {{Rea, "A", 1, "0", "1"}, {Rea, "B", 1, "0", "2"}, {Rea, "C", 1, "0", "3"}, {Rea, "D", 2, "9", "9"}},
       " A >"},
      {"an empty field between commas keeps that one default",
       "1,,3\n",
       {{Rea, "A", 0, "7", "1"}, {Rea, "B", 1, "7", "7"}, {Int, "C", 1, "7", "3"}},
       " A >"},
      {"mode 0 discards what is left of the line",
       "1 2\n5\n",
       {{Int, "A", 0, "0", "1"}, {Int, "B", 0, "0", "5"}},
       " A > B >"},
      {"an empty line asks a number question again, the whole prompt with it",
       "\n2.5\n",
       {{Rea, "P|R", 0, "1", "2.5"}},
       " P\n R > P\n R >"},
      {"a number field without digits gives the default",
       ". -\n",
       {{Rea, "R", 0, "1.5", "1.5"}, {Rea, "S", 1, "2.5", "2.5"}},
       " R >"},
      {"a held slash keeps every following mode 1 and 2 default; mode -1 moves on",
       "5/\n8\n",
       {{Rea, "A", 0, "0", "5"},
        {Rea, "B", 1, "6", "6"},
        {Int, "C", 1, "7", "7"},
        {Rea, "D", 2, "3", "3"},
        {Rea, "E", -1, "1", "8"}},
       " A > E >"},
      {"a held slash ends at a mode 0 question",
       "5/\n4\n",
       {{Rea, "A", 0, "0", "5"}, {Rea, "B", 1, "6", "6"}, {Rea, "C", 0, "1", "4"}},
       " A > C >"},
      {"a held slash ends when a text question takes the next field",
       "5/ x 7\n",
       {{Rea, "A", 0, "0", "5"}, {Rea, "B", 1, "6", "6"}, {Str, "C", 1, "", "x"}, {Rea, "D", 1, "0", "7"}},
       " A >"},
      // A question asked again after a refusal: a "/" would give the refused value again (held: for ever).
      {"a refusal drops a held slash: the question asked again takes the next typed-ahead field",
       "4 / 7\n",
       {{Int, "A", 0, "0", "4"}, {Int, "B", 1, "6", "6"}, {Refused}, {Int, "B", 1, "6", "7"}},
       " A >"},
      {"a refusal drops the slash left behind a number",
       "5/ 7\n",
       {{Int, "A", 1, "0", "5"}, {Refused}, {Int, "A", 1, "5", "7"}},
       " A >"},
      {"a refusal with nothing left after the held slash: the question reads a fresh line",
       "/\n3\n",
       {{Rea, "A", 1, "2", "2"}, {Refused}, {Rea, "A", 1, "2", "3"}},
       " A > A >"},
      {"a refusal of a text answer leaves the next field",
       "a b\n",
       {{Str, "S", 1, "", "a"}, {Refused}, {Str, "S", 1, "", "b"}},
       " S >"},
      {"a slash behind a text answer is left for the next question",
       "y/\n",
       {{Str, "Q", 0, "n", "y"}, {Rea, "R", 1, "2", "2"}, {Int, "S", 1, "3", "3"}},
       " Q >"},
      {"a lone slash is a text answer", "/\n", {{Str, "Q", 0, "n", "/"}}, " Q >"},
      {"an empty line is a blank text answer; a lone comma keeps the default",
       "\n,\n",
       {{Str, "S", 0, "abc", ""}, {Str, "T", 0, "keep", "keep"}},
       " S > T >"},
      {"mode 1 text: an empty field inside the line asks for a fresh line",
       "a,,b\nc\n",
       {{Str, "S", 1, "", "a"}, {Str, "T", 1, "d", "c"}},
       " S > T >"},
      {"mode -1 text behaves as mode 1", "a\nc\n", {{Str, "S", -1, "", "a"}, {Str, "T", -1, "d", "c"}}, " S > T >"},
      {"mode 2 text: a lone comma keeps the default, no field left gives blank",
       "a,,b\n",
       {{Str, "S", 0, "", "a"}, {Str, "T", 2, "d", "d"}, {Str, "U", 2, "", "b"}, {Str, "V", 2, "z", ""}},
       " S >"},
      {"a text answer is cut to its length", "abcdefghijk\n", {{Str, "S", 0, "", "abcdefgh"}}, " S >"},
      {"comments and TABs are blanked before fields are cut",
       "3 ! three\n4\t5\n",
       {{Rea, "A", 0, "0", "3"}, {Rea, "B", 1, "0", "4"}, {Rea, "C", 1, "0", "5"}},
       " A > B >"},
      {"a bad real restores the default and asks on a fresh line",
       "abc\n,\n",
       {{Rea, "R", 0, "1.5", "1.5"}},
       " R >" + kBadLineStart + echoedToken("abc") + " R >"},
      {"a bad field in the middle of a line discards the rest",
       "1 x 3\n4\n",
       {{Int, "A", 0, "0", "1"}, {Int, "B", 1, "0", "4"}},
       " A >" + kBadLineStart + echoedToken("x ") + " B >"},
      {"the error line shows the field with its slash",
       "ab/\n6\n",
       {{Rea, "A", 0, "0", "6"}},
       " A >" + kBadLineStart + echoedToken("ab/") + " A >"},
      {"integers: a decimal point is an error, a sign alone is 0",
       "12.5\n-\n",
       {{Int, "I", 0, "4", "0"}},
       " I >" + kBadLineStart + echoedToken("12.5") + " I >"},
      {"integers beyond 32 bits are errors",
       "2147483648\n-2147483648\n",
       {{Int, "I", 0, "4", "-2147483648"}},
       " I >" + kBadLineStart + echoedToken("2147483648") + " I >"},
      {"integers: a field of 99 characters reads, 100 do not",
       std::string(100, '0') + "\n" + std::string(98, '0') + "7\n",
       {{Int, "I", 0, "4", "7"}},
       " I >" + kBadLineStart + echoedToken(std::string(100, '0')) + " I >"},
      {"a real beyond single precision is an error",
       "1E40\n+2\n",
       {{Rea, "R", 0, "1", "2"}},
       " R >" + kBadLineStart + echoedToken("1E40") + " R >"},
  };
  // Each dialogue starts with freshRun(), so a held slash or an unread remainder of a line cannot
  // carry over from the previous dialogue into this one.
  for (const auto& d : dialogues) {
    SCOPED_TRACE(d.name);
    freshRun();
    test::ConsoleCapture console(d.input);
    askAll(d.questions);
    // Compared after all questions. In the first dialogue, "1 2 3" answers A, B and C with only
    // A's cue shown. D finds no field left and reads "4" after its own cue, giving " A > D >".
    EXPECT_EQ(console.out(), d.output);
  }
}

TEST_F(AskTest, PromptPiecesOncePerCallAndTheCueOnEveryRead) {
  // A prompt is split at "|". Every piece but the last goes on its own line, and the last becomes
  // the cue before " >". Text after "`" is not shown. An empty piece shows as one blank, so "A|"
  // gives the cue "   >".
  struct PromptCase {
    std::string prompt;
    std::string pieces;  // the lines before the cue
    std::string cue;
  };
  const std::vector<PromptCase> cases = {
      {"First line|Second`not shown", " First line\n", " Second >"},
      {"|x", "  \n", " x >"},
      {"A|", " A\n", "   >"},
      {"", "", "   >"},
      {"One|Two|Three", " One\n Two\n", " Three >"},
  };
  // "@Q" with nothing recorded is handled inside the call, which then reads again.
  const std::string notRecording = " You are NOT writing to a macro file!\a\n";
  // The pieces are expected once and the cue twice: after "@Q" is handled, the question reads
  // again and repeats only the cue line.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prompt);
    freshRun();
    test::ConsoleCapture console("@Q\n7\n");
    float value = 1.0f;
    ASKREA(c.prompt, 0, value);
    EXPECT_EQ(value, 7.0f);
    EXPECT_EQ(console.out(), c.pieces + c.cue + notRecording + c.cue);
  }
}

// "1\n" answers N. M then meets end of input: the first time is forgiven and the cue is shown
// again, the second is reported. The run stops with kExitFailure and empty stop text.
TEST_F(AskTest, EndOfInputIsForgivenOnceThenReported) {
  test::ConsoleCapture console("1\n");
  int32_t value = 0;
  ASKINT("N", 0, value);
  // stopOf runs the call and catches a program stop; an empty result means the call returned.
  const auto stop = test::stopOf([&] { ASKINT("M", 0, value); });
  ASSERT_TRUE(stop) << "the second question returned";
  EXPECT_EQ(stop->status, kExitFailure);
  EXPECT_EQ(stop->text, "");
  EXPECT_EQ(console.out(), " N > M > M > FORTRAN error number  -1 on unit  5\n");
}

// A name question sees the "/" a field gave back to the line; no other field ending reads as one.
TEST_F(AskTest, AnswerAsTypedKeepsTheGivenBackSlash) {
  struct TypedCase {
    std::string input;
    // With "a b/", one mode 1 question takes "a" first, so the name question gets "b" and its
    // given-back slash.
    int32_t questionsBefore;  // text questions in mode 1 answered first from the same line
    std::string answer;
    std::string typed;
  };
  // Only a slash joined to the field counts. "newdir/" gives back "/", but "newdir /" and
  // "newdir,/" do not. "dir/sub" keeps its inner slash in the answer itself.
  const std::vector<TypedCase> cases = {
      {"newdir/\n", 0, "newdir", "newdir/"},
      {"newdir/ x\n", 0, "newdir", "newdir/"},
      {"newdir/,x\n", 0, "newdir", "newdir/"},
      {"a b/\n", 1, "b", "b/"},
      {"newdir\n", 0, "newdir", "newdir"},
      {"newdir /\n", 0, "newdir", "newdir"},
      {"newdir,/\n", 0, "newdir", "newdir"},
      {"/\n", 0, "/", "/"},
      {"\n", 0, "", ""},
      {"dir/sub\n", 0, "dir/sub", "dir/sub"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    freshRun();
    test::ConsoleCapture console(c.input);
    // The answer starts blank, so the empty-line case expects eight blanks and an empty typed
    // string.
    std::string answer(kAnswerLength, ' ');
    for (int32_t i = 0; i < c.questionsBefore; ++i) ASKSTR("Q", 1, answer);
    ASKSTR("Name", 1, answer);
    EXPECT_EQ(answer, fixedText(c.answer, kAnswerLength));
    EXPECT_EQ(answerAsTyped(answer), c.typed);
  }
}

}  // namespace
}  // namespace varn
