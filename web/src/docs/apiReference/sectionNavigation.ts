import { sectionInView } from './sectionInView.ts'

// How far below the viewport's top a heading counts as being read.
const ReadingLinePx = 120

// Marks the navigation link of the section in view, once per frame while the
// reader scrolls.
export function followSections(nav: HTMLElement, sections: readonly HTMLElement[]): void {
  const links = new Map<string, HTMLAnchorElement>()
  for (const link of nav.querySelectorAll<HTMLAnchorElement>('a[href^="#"]')) links.set(link.hash.slice(1), link)
  let scheduled = false

  const mark = (): void => {
    scheduled = false
    const scroller = document.scrollingElement ?? document.documentElement
    const atEnd = scroller.scrollTop > 0 && scroller.scrollTop + window.innerHeight >= scroller.scrollHeight - 2
    const positions = sections.map((section) => ({ id: section.id, top: section.getBoundingClientRect().top }))
    const current = sectionInView(positions, ReadingLinePx, atEnd)
    for (const [id, link] of links) {
      if (id === current) link.setAttribute('aria-current', 'location')
      else link.removeAttribute('aria-current')
    }
  }

  const schedule = (): void => {
    if (scheduled) return
    scheduled = true
    requestAnimationFrame(mark)
  }
  window.addEventListener('scroll', schedule, { passive: true })
  window.addEventListener('resize', schedule)
  mark()
}
