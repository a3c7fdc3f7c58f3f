import { describe, expect, it } from 'vitest'
import { cardValue } from './reportFormat.ts'

describe('a trading report\'s summary cards', () => {
  // One group (a store) over three sale lines.
  const rows = [{ group: 'Main Store', count: 3, itemCount: 3, gross: 900 }]
  it.each([
    ['groups', 1],
    ['count', 3],
    ['gross', 900],
  ])('%s reads %d', (key, value) => {
    expect(cardValue(rows, key)).toBe(value)
  })
})
