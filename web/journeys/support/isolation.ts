// Service text on screen sits between invisible Unicode isolation marks, so a
// right-to-left override in it cannot reorder the line; a journey names such a
// line as the user reads it, with the marks left out.
const Marks = '[\\u2066-\\u2069]*'

const escaped = (character: string): string => character.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')

const characters = (text: string): string[] => Array.from(new Intl.Segmenter().segment(text), ({ segment }) => segment)

export const readAs = (text: string): RegExp => new RegExp(`^${Marks}${characters(text).map(escaped).join(Marks)}${Marks}$`)
