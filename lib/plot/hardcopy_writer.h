// One hardcopy form behind one interface: the commands a plot is drawn with, and the lines that frame
// the plots in the hardcopy file. The form is chosen once, from the option letter.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varn {

struct Pen;
struct PenMemory;

// A point in hardcopy device units.
struct DevicePoint {
  int32_t x;
  int32_t y;
};

// What one pen movement does: move or draw to its point, a dot where the pen stands, end the path.
enum class PenAction : uint8_t { Move, Draw, Dot, Stroke };

// A pen movement in device units; the point only matters to a move or a draw.
struct DeviceStep {
  PenAction action;
  DevicePoint to;
};

// Every command appends whole lines ('\n' after each) to `out`, the scratch plot.
class HardcopyWriter {
 public:
  // The page in device units, and the range of device coordinates a command can show.
  struct Page {
    int32_t width;
    int32_t height;
    float lowest;
    float highest;
  };

  explicit HardcopyWriter(Page page) : page_(page) {}
  virtual ~HardcopyWriter() = default;
  HardcopyWriter(const HardcopyWriter&) = delete;
  HardcopyWriter& operator=(const HardcopyWriter&) = delete;

  const Page& page() const { return page_; }

  // The extension of the run's hardcopy file; empty for the forms that write a file per plot.
  virtual std::string_view fileExtension() const = 0;

  // The first lines of every plot in the scratch plot, and its last.
  virtual void beginPlot(std::string& out) const = 0;
  virtual void endPlot(std::string& out) const = 0;

  virtual void move(std::string& out, DevicePoint to) const = 0;
  virtual void draw(std::string& out, DevicePoint to) const = 0;
  // A draw to each point in turn.
  virtual void lines(std::string& out, std::span<const DevicePoint> points) const = 0;
  // Each step in turn, as move, draw, dot and stroke write it.
  virtual void steps(std::string& out, std::span<const DeviceStep> steps) const;
  // Ends a path; forms without paths write nothing.
  virtual void stroke(std::string& out) const = 0;
  // A dot where the pen stands.
  virtual void dot(std::string& out) const = 0;
  // `text` at the pen, `size` and `pageWidth` in page units, `angle` in degrees.
  virtual void text(std::string& out, float size, float angle, std::string_view text, float pageWidth) const = 0;

  // Colour, width and style of the pen, each only when it differs from what `last` says was written
  // last; `last` is updated.
  void pen(std::string& out, PenMemory& last, const Pen& pen) const;

  // Whether each plot goes into a file of its own, named and titled by the user: the forms without a
  // run's hardcopy file.
  bool filePerPlot() const { return fileExtension().empty(); }
  // Lines before the plot numbered `page` in the hardcopy file (the file header before the first);
  // `title` is the title of a file of its own.
  virtual std::vector<std::string> plotHeader(int32_t page, std::string_view title) const = 0;
  // Lines after each plot, and at the end of the run.
  virtual std::vector<std::string> plotTrailer() const = 0;
  virtual std::vector<std::string> fileTrailer() const = 0;

 private:
  virtual void colour(std::string& out, int32_t colour) const = 0;
  virtual void width(std::string& out, bool wide) const = 0;
  virtual void style(std::string& out, int32_t style) const = 0;

  Page page_;
};

// The writer of a hardcopy option, "A" to "E"; nullptr for any other (no hardcopy).
const HardcopyWriter* hardcopyWriter(std::string_view option);

// Appends `text` as the hardcopy file takes a line: a carriage return before the line end dropped, cut
// to 255 characters, without trailing blanks, a blank for an empty line; a line end inside the text
// starts a new line.
void appendHardcopyLine(std::string& out, std::string_view text);

}  // namespace varn
