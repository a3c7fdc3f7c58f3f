import { afterEach, describe, expect, it } from 'vitest'
import { fireEvent, render, screen } from '@testing-library/react'
import { http, HttpResponse } from 'msw'
import { MemoryRouter } from 'react-router-dom'
import { at, service, serveFakeService } from '../../../test/service.ts'
import { SalesSummaryTester } from './SalesSummaryTester.tsx'

serveFakeService()

describe('copying the sales-summary test result', () => {
  const own = Object.getOwnPropertyDescriptor(navigator, 'clipboard')
  afterEach(() => {
    if (own) Object.defineProperty(navigator, 'clipboard', own)
    else Reflect.deleteProperty(navigator, 'clipboard')
  })

  it.each([
    { name: 'the clipboard refuses', clipboard: { writeText: () => Promise.reject(new Error('Write permission denied.')) } },
    { name: 'the page has no clipboard', clipboard: undefined },
  ])('says it failed when $name', async ({ clipboard }) => {
    Object.defineProperty(navigator, 'clipboard', { value: clipboard, configurable: true })
    service.use(http.get(at('/reports/ai/sales-summary'), () => HttpResponse.json({ success: true, data: { total: 12 } })))
    render(
      <MemoryRouter>
        <SalesSummaryTester />
      </MemoryRouter>,
    )
    fireEvent.click(screen.getByRole('button', { name: 'Call endpoint' }))
    await screen.findByText(/"total": 12/)
    fireEvent.click(screen.getByRole('button', { name: 'Copy response' }))
    expect((await screen.findByRole('alert')).textContent).toBe('The response could not be copied. Select it and copy it instead.')
    screen.getByRole('button', { name: 'Copy response' })
  })
})
