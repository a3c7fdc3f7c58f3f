export interface SectionPosition {
  id: string
  // The section's top edge relative to the viewport, in CSS pixels.
  top: number
}

// The last section whose top has reached the reading line; the first one
// before any has, and the last one once the page is scrolled to its end (a
// short last section never reaches the line).
export function sectionInView(sections: readonly SectionPosition[], readingLine: number, atEnd: boolean): string | null {
  if (sections.length === 0) return null
  if (atEnd) return sections[sections.length - 1].id
  let current = sections[0].id
  for (const section of sections) {
    if (section.top > readingLine) break
    current = section.id
  }
  return current
}
