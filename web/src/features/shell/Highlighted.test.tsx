import { render } from '@testing-library/react'
import { describe, expect, it } from 'vitest'
import { Highlighted } from './Highlighted.tsx'

describe('Highlighted', () => {
  it.each([
    { name: 'marks every match ignoring case', text: 'Stock stock', query: 'STOCK', marks: ['Stock', 'stock'] },
    { name: 'takes regular-expression characters literally', text: 'Cash (till) report', query: '(', marks: ['('] },
    { name: 'keeps markup in the text as text', text: '<b>bold</b> entry', query: 'bold', marks: ['bold'] },
    { name: 'marks nothing without a query', text: 'Stock', query: '', marks: [] },
  ])('$name', ({ text, query, marks }) => {
    const { container } = render(<Highlighted text={text} query={query} />)
    expect(container.textContent).toBe(text)
    expect([...container.querySelectorAll('mark')].map((mark) => mark.textContent)).toEqual(marks)
    expect(container.querySelector('b')).toBeNull()
  })
})
