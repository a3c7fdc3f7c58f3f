import type { CatalogueSetting } from './catalogueModel.ts'

// The value a control shows for a stored catalogue value, and back.
export type ShownValue = boolean | string | readonly number[]

export const ChecklistKey = 'cleanChecklist'

// A stored scalar as text; anything else reads as empty.
export const scalarText = (value: unknown): string =>
  typeof value === 'string' || typeof value === 'number' || typeof value === 'boolean' ? String(value) : ''

const SmallIntPattern = /^[+-]?\d+$/

function multiselectIds(stored: unknown): number[] {
  const parts = scalarText(stored).split(',').map((part) => part.trim())
  const ids: number[] = []
  for (const part of parts) {
    const id = SmallIntPattern.test(part) ? Number(part) : NaN
    if (!Number.isInteger(id) || id < -32768 || id > 32767) return [0]
    if (!ids.includes(id)) ids.push(id)
  }
  return ids.length === 0 ? [0] : ids
}

export function shownValue(setting: CatalogueSetting, stored: unknown): ShownValue {
  if (setting.key === ChecklistKey) return scalarText(stored).split('|').join('\n')
  switch (setting.type) {
    case 'boolean':
      return stored === true
    case 'multiselect':
      return multiselectIds(stored)
    default:
      return scalarText(stored)
  }
}

export function storedValue(setting: CatalogueSetting, shown: ShownValue): unknown {
  if (setting.key === ChecklistKey) {
    return String(shown)
      .split(/[|\r\n]/)
      .map((line) => line.trim())
      .filter((line) => line !== '')
      .join('|')
  }
  switch (setting.type) {
    case 'boolean':
      return shown === true
    case 'multiselect':
      return (shown as readonly number[]).join(',')
    case 'number':
    case 'decimal':
      return Number(shown)
    case 'select': {
      const option = setting.options.find((candidate) => String(candidate.value) === String(shown))
      return option ? option.value : Number(shown)
    }
    default:
      return String(shown)
  }
}

// Whether a shown text differs from the stored value as text (fields save only then).
export const differsFromStored = (setting: CatalogueSetting, shown: ShownValue, stored: unknown): boolean =>
  String(shownValue(setting, stored)) !== String(shown)
