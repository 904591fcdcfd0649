#pragma once

class Stage;

/// The benchmark's result. A figure is a median over the median of its reference, or else MiB.
struct Figures {
    double segment = 0;
    double segmentGrowth = 0;
    double stroke = 0;
    double open = 0;
    double frame = 0;
    double scrollGrowth = 0;
    double fill = 0;
    double start = 0;
    double memory = 0;
    double memoryGrowth = 0;
};

// Each of these prints what it measures, and sets its figures.

// BrushRows.cpp
/// A rubbing step against Cairo's stroke of the same line, and the step on a 2048 map against that on a 512 map.
void measureSegment(Stage& stage, Figures& figures);
/// A whole stroke on a 2048 map against writing two images of that size to a file.
void measureStroke(Stage& stage, Figures& figures);

// ScreenRows.cpp
/// GameScene::load against decoding and uploading its two images.
void measureOpen(Stage& stage, Figures& figures);
/// The slower screen's frame against the ReferenceQuad.
void measureFrame(Stage& stage, Figures& figures);
/// What the process gains from the 5th to the 50th different picture that is played from the library and left.
void measureMemoryGrowth(Stage& stage, Figures& figures);

// LibraryRows.cpp
/// A frame of a fling at the end of 10,000 pictures against one through 100.
void measureScrollGrowth(Stage& stage, Figures& figures);
/// Filling All Library with 10,000 pictures against parsing their catalogue.
void measureFill(Stage& stage, Figures& figures);

// ProcessRows.cpp: bin/rubitint in its window, against bench/bare.
/// From the start of the process until a returning player sees the library.
void measureStart(Figures& figures);
/// The peak of a process that goes on to paint the stage's picture.
void measureMemory(Stage& stage, Figures& figures);
