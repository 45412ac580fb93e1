#include "content/motivation_examples.h"

namespace lumaro {

std::span<const std::string_view> missionExamples() {
  static constexpr std::string_view kMissions[] = {
      "To be a steady, loving presence for my family and a good neighbor to the people around me.",
      "To take care of my body and mind so I have energy for the people and work I love.",
      "To keep learning something new every year and share what I learn with others.",
      "To build a calm, secure home where the people I love can grow.",
      "To do work I am proud of and still be home in time for dinner.",
      "To bring warmth and good humor into every room I walk into.",
      "To live simply, give generously and worry less about what I cannot control.",
      "To raise kind, curious children by being kind and curious myself.",
      "To use my hands, my head and my heart to make useful and beautiful things.",
      "To show up fully for my friends, in good times and hard ones.",
      "To grow a little braver each year and help others do the same.",
      "To spend my time on what matters most and let the rest go.",
  };
  return kMissions;
}

std::span<const VisionExample> visionExamples() {
  static constexpr VisionExample kVisions[] = {
      {"Strong and full of energy",
       "I wake up rested and move through my days with energy to spare. My body feels like a friend I take good "
       "care of."},
      {"A home full of people",
       "My table is often crowded with family, friends and neighbors. The people I love know they can count on me."},
      {"Calm about my money",
       "I know where my money goes, and I have a cushion for surprises. I make everyday spending choices without "
       "worry."},
      {"Always learning and growing",
       "I do work that fits who I am, and I am still learning new things. I spend most of my days on what matters "
       "to me."},
  };
  return kVisions;
}

}  // namespace lumaro
