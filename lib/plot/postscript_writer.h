// The PostScript forms: every plot of a run as a page of one file, or each plot in an EPS file of its
// own; either in black or with colours.
#pragma once

#include "plot/hardcopy_writer.h"

namespace varn {

class PostScriptWriter : public HardcopyWriter {
 public:
  enum class Colours { Black, Rgb };
  explicit PostScriptWriter(Colours colours);

  void beginPlot(std::string& out) const override;
  void endPlot(std::string& out) const override;
  void move(std::string& out, DevicePoint to) const override;
  void draw(std::string& out, DevicePoint to) const override;
  void lines(std::string& out, std::span<const DevicePoint> points) const override;
  void steps(std::string& out, std::span<const DeviceStep> steps) const override;
  void stroke(std::string& out) const override;
  void dot(std::string& out) const override;
  void text(std::string& out, float size, float angle, std::string_view text, float pageWidth) const override;

  std::string_view fileExtension() const override { return ".PS"; }
  std::vector<std::string> plotHeader(int32_t page, std::string_view title) const override;
  std::vector<std::string> plotTrailer() const override { return {}; }
  std::vector<std::string> fileTrailer() const override;

 private:
  void colour(std::string& out, int32_t colour) const override;
  void width(std::string& out, bool wide) const override;
  void style(std::string& out, int32_t style) const override;

  Colours colours_;
};

class EpsWriter final : public PostScriptWriter {
 public:
  using PostScriptWriter::PostScriptWriter;

  std::string_view fileExtension() const override { return ""; }
  std::vector<std::string> plotHeader(int32_t page, std::string_view title) const override;
  std::vector<std::string> plotTrailer() const override;
  std::vector<std::string> fileTrailer() const override { return {}; }
};

// A PostScript string body: backslashes doubled; parentheses escaped only when they do not balance.
std::string postScriptStringBody(std::string_view text);

}  // namespace varn
