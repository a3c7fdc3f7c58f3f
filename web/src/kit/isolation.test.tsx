import { describe, expect, it } from 'vitest'
import { render } from '@testing-library/react'
import { Override, unisolatedTexts } from '../test/isolation.ts'
import { FilterChoices } from './dataPage/DataPageFrame.tsx'
import { FilterChips } from './dataPage/DataPageParts.tsx'
import { isolatedText } from './isolatedText.ts'
import { JoinedTexts } from './JoinedTexts.tsx'

const hostile = `${Override}Pcs`

describe('service texts among ours', () => {
  it('joins texts each in its own bdi, leaving out empty ones', () => {
    const { container } = render(<small><JoinedTexts texts={['08000000018', hostile, '', null, false, 'C18']} /></small>)
    expect(container.textContent).toBe(`08000000018 · ${hostile} · C18`)
    expect([...container.querySelectorAll('bdi')].map((element) => element.textContent)).toEqual(['08000000018', hostile, 'C18'])
    expect(unisolatedTexts(container)).toEqual([])
  })

  it('isolates a text where no element can stand', () => {
    const { container } = render(<select aria-label="Printer"><option>{`${isolatedText(hostile)} — default`}</option></select>)
    expect(unisolatedTexts(container)).toEqual([])
    expect(isolatedText('Pcs')).toBe('\u2068Pcs\u2069')
  })

  it('shows a filter chip\'s value isolated from its label', () => {
    const { container } = render(<FilterChips chips={[{ field: 'group', label: 'Group', value: hostile }]} onRemove={() => undefined} />)
    expect(container.textContent).toContain(`Group: ${hostile}`)
    expect(unisolatedTexts(container)).toEqual([])
  })

  it('shows a filter of several values with its title and every choice isolated', () => {
    const { container } = render(<FilterChoices label={<>Attribute: <bdi>{hostile}</bdi></>} options={[{ id: 1, name: `${Override}Red` }, { id: 2, name: 'Blue' }]} chosen={[1]} onToggle={() => undefined} />)
    expect(container.querySelector('legend')?.textContent).toBe(`Attribute: ${hostile}`)
    expect([...container.querySelectorAll('label')].map((label) => label.querySelector('bdi')?.textContent)).toEqual([`${Override}Red`, 'Blue'])
    expect(unisolatedTexts(container)).toEqual([])
  })

  it.each([
    [`Remove ${hostile}`, 1],
    [`Remove ${isolatedText(hostile)}`, 0],
  ])('finds an override in a control\'s name outside the isolating marks: %s', (label, found) => {
    const { container } = render(<button type="button" aria-label={label} title={label}>Remove</button>)
    expect(unisolatedTexts(container)).toHaveLength(2 * found)
  })

  it('finds an override among our words', () => {
    const { container } = render(<small>{`08000000018 · ${hostile} · C18`}</small>)
    expect(unisolatedTexts(container)).toHaveLength(1)
  })
})
