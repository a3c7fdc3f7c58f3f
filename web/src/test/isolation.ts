// A right-to-left override as a hostile service may put into a text.
export const Override = '\u202E'

// The texts under `root` holding the override that are not isolated: neither
// alone in a `<bdi>` or an element of their own paragraph, nor inside the
// isolating marks; and the labels and titles holding it outside the marks.
// Whole in itself, so a journey can run it in the page.
export function unisolatedTexts(root: Node): string[] {
  const override = '\u202E'
  // Elements whose content is a paragraph or an inline block of its own, so an
  // override inside cannot reach the text around them.
  const ownParagraph = new Set(['BDI', 'TD', 'TH', 'LI', 'P', 'DIV', 'OPTION', 'BUTTON', 'H1', 'H2', 'H3', 'H4', 'DT', 'DD', 'LEGEND', 'CAPTION'])
  const outsideMarks = (text: string): boolean => text.replace(/\u2068[^\u2069]*\u2069/g, '').includes(override)
  const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT)
  const found: string[] = []
  for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
    const text = node.textContent ?? ''
    if (!outsideMarks(text)) continue
    const parent = node.parentElement
    if (parent !== null && ownParagraph.has(parent.tagName) && parent.textContent === text) continue
    found.push(`${parent?.tagName ?? ''}: ${parent?.textContent ?? text}`)
  }
  const labelled = root instanceof Element || root instanceof Document ? [...root.querySelectorAll('[aria-label], [title]')] : []
  for (const element of labelled) {
    for (const name of ['aria-label', 'title']) {
      const value = element.getAttribute(name)
      if (value !== null && outsideMarks(value)) found.push(`${element.tagName} ${name}: ${value}`)
    }
  }
  return found
}

// A text as the user reads it, whatever isolation marks stand around or inside
// it: a name to find an option, a control or a line by.
const Marks = '[\\u2066-\\u2069]*'

const escaped = (character: string): string => character.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')

const characters = (text: string): string[] => Array.from(new Intl.Segmenter().segment(text), ({ segment }) => segment)

const reading = (text: string): string => characters(text).map(escaped).join(Marks)

export const readAs = (text: string): RegExp => new RegExp(`^${Marks}${reading(text)}${Marks}$`)

// A text read anywhere within a longer one.
export const readWithin = (text: string): RegExp => new RegExp(reading(text))

// A text as it reads, its isolation marks left out: to compare whole lists.
export const asRead = (text: string | null): string => (text ?? '').replace(/[\u2066-\u2069]/g, '')
