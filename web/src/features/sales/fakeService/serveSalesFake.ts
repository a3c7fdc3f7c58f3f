import { setupServer } from 'msw/node'
import { afterAll, beforeAll, beforeEach } from 'vitest'
import { createSalesFake, type SalesFake, type SalesFakeOptions } from './salesFake.ts'
import { salesFakeHandler } from './salesFakeMsw.ts'

// For unit tests: a fresh selling side of the fake service for every test,
// served by msw at the page's service address.
export function serveSalesFake(options: SalesFakeOptions = {}): () => SalesFake {
  let fake = createSalesFake(options)
  const server = setupServer()
  beforeAll(() => {
    server.listen({ onUnhandledRequest: 'error' })
  })
  beforeEach(() => {
    fake = createSalesFake(options)
    server.resetHandlers(salesFakeHandler(fake))
  })
  afterAll(() => {
    server.close()
  })
  return () => fake
}
