import { act, render, screen } from '@testing-library/react'
import { useRef } from 'react'
import { describe, expect, it } from 'vitest'
import { headerAfterScroll, HeaderShown, type HeaderScroll } from './headerOnScroll.ts'
import { useHidingHeader } from './useHidingHeader.ts'

// Each row scrolls on from where the one before left off.
const run = (positions: number[], from: HeaderScroll = HeaderShown): boolean[] => {
  let state = from
  return positions.map((position) => (state = headerAfterScroll(state, position)).hidden)
}

describe('the narrow selling screen header on scroll', () => {
  it.each([
    { what: 'down by 50 px from the top area stays shown', positions: [100, 150], hidden: [false, false] },
    { what: 'down by more than 50 px hides', positions: [100, 151], hidden: [false, true] },
    { what: 'down in small steps hides once 50 px are passed', positions: [100, 120, 140, 151], hidden: [false, false, false, true] },
    { what: 'hidden, further down stays hidden', positions: [100, 200, 400], hidden: [false, true, true] },
    { what: 'hidden, up by 10 px stays hidden', positions: [100, 400, 390], hidden: [false, true, true] },
    { what: 'hidden, up by more than 10 px from the lowest point shows', positions: [100, 400, 600, 589], hidden: [false, true, true, false] },
    { what: 'within 100 px of the top stays shown though scrolled down more than 50 px', positions: [0, 60, 100], hidden: [false, false, false] },
    { what: 'hidden, back within 100 px of the top shows', positions: [100, 160, 100], hidden: [false, true, false] },
    { what: 'shown, a scroll up moves the point a scroll down counts from', positions: [100, 500, 480, 470, 520, 521], hidden: [false, true, false, false, false, true] },
  ])('$what', ({ positions, hidden }) => {
    expect(run(positions)).toEqual(hidden)
  })
})

function Screen({ enabled }: { enabled: boolean }) {
  const root = useRef<HTMLDivElement>(null)
  const hidden = useHidingHeader(root, enabled)
  return (
    <div ref={root}>
      <header hidden={hidden}>Sales</header>
      <div data-testid="list" />
    </div>
  )
}

// A list of 2,000 px seen through 500 px.
const scrollList = (top: number, clientHeight = 500): void => {
  const list = screen.getByTestId('list')
  Object.defineProperty(list, 'scrollHeight', { configurable: true, value: 2000 })
  Object.defineProperty(list, 'clientHeight', { configurable: true, value: clientHeight })
  list.scrollTop = top
  act(() => {
    list.dispatchEvent(new Event('scroll'))
  })
}

describe('the hiding header hook', () => {
  it('follows a scrolled part of the screen while enabled', () => {
    render(<Screen enabled />)
    scrollList(200)
    expect(screen.getByText('Sales').hidden).toBe(true)
    scrollList(150)
    expect(screen.getByText('Sales').hidden).toBe(false)
  })

  it('stays hidden when the list, grown by the hidden header, is pulled back at its end', () => {
    render(<Screen enabled />)
    scrollList(1440)
    scrollList(1500)
    expect(screen.getByText('Sales').hidden).toBe(true)
    scrollList(1450, 550)
    expect(screen.getByText('Sales').hidden).toBe(true)
    scrollList(1400, 550)
    expect(screen.getByText('Sales').hidden).toBe(false)
  })

  it('keeps the header on a wide screen', () => {
    render(<Screen enabled={false} />)
    scrollList(400)
    expect(screen.getByText('Sales').hidden).toBe(false)
  })
})
