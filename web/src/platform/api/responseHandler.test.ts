import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { ApiError } from './apiError.ts'
import { ApiResponseHandler, SetupRestartEvent } from './responseHandler.ts'

function reply(body: string, init: ResponseInit & { contentType?: string }): Response {
  const headers = new Headers(init.headers)
  if (init.contentType) headers.set('Content-Type', init.contentType)
  return new Response(body === '' ? null : body, { ...init, headers })
}

beforeEach(() => {
  vi.spyOn(console, 'error').mockImplementation(() => undefined)
  vi.spyOn(console, 'warn').mockImplementation(() => undefined)
})
afterEach(() => {
  vi.restoreAllMocks()
})

describe('handleResponse', () => {
  it.each([
    { name: 'the data member', body: '{"success":true,"data":{"id":4}}', type: 'application/json', expected: { id: 4 } },
    { name: 'a falsy data member gives the whole body', body: '{"success":true,"data":0}', type: 'application/json', expected: { success: true, data: 0 } },
    { name: 'a plain text reply', body: 'pong', type: 'text/plain', expected: 'pong' },
  ])('2xx: $name', async ({ body, type, expected }) => {
    expect(await ApiResponseHandler.handleResponse(reply(body, { status: 200, contentType: type }))).toEqual(expected)
  })

  it('an empty 500 names the operation and is retryable', async () => {
    const error = (await ApiResponseHandler.handleResponse(
      reply('', { status: 500, statusText: 'Internal Server Error' }),
      'Get Menu Items',
    ).catch((e: unknown) => e)) as ApiError
    expect(error).toBeInstanceOf(ApiError)
    expect([error.detail, error.getUserMessage(), error.isRetryable]).toEqual([
      'Get Menu Items failed with status 500',
      'Internal Server Error',
      true,
    ])
  })

  it('a problem with field errors gives the distinct texts in order', async () => {
    const body = JSON.stringify({ title: 'Validation', status: 400, errors: { name: ['Required', 'Required'], code: ['Taken'] } })
    const error = (await ApiResponseHandler.handleResponse(reply(body, { status: 400 })).catch((e: unknown) => e)) as ApiError
    expect([error.validationErrors, error.getUserMessage()]).toEqual([['Required', 'Taken'], 'Required Taken'])
  })

  it.each([
    { code: 'Quillmar.Tenant.UnrecognizedOutlet', level: 'outlet' },
    { code: 'Quillmar.Tenant.InvalidTenantId', level: 'business' },
    { code: 'Quillmar.Tenant.UnregisteredDevice', level: 'device' },
  ])('$code restarts set-up at level $level before the caller sees it', async ({ code, level }) => {
    const seen: unknown[] = []
    const listener = (event: Event): void => {
      seen.push((event as CustomEvent).detail)
    }
    window.addEventListener(SetupRestartEvent, listener)
    const body = JSON.stringify({ title: 'Tenant', status: 403, errorCode: code })
    await expect(ApiResponseHandler.handleResponse(reply(body, { status: 403 }))).rejects.toBeInstanceOf(ApiError)
    window.removeEventListener(SetupRestartEvent, listener)
    expect(seen).toEqual([{ level, reason: 'Tenant', errorCode: code, title: 'Tenant' }])
  })

  it('an unreadable success body becomes a network error', async () => {
    const error = (await ApiResponseHandler.handleResponse(
      reply('{broken', { status: 200, contentType: 'application/json' }),
      'Login',
    ).catch((e: unknown) => e)) as ApiError
    expect([error.title, error.status, error.category, error.isRetryable]).toEqual(['Network Error', 0, 'NETWORK', true])
  })
})

describe('handleSpecificError', () => {
  it('calls the handler of the code, else builds the error result', () => {
    const expired = new ApiError({ title: 'Expired', errorCode: 'Quillmar.Auth.TokenExpired', status: 401 })
    expect(ApiResponseHandler.handleSpecificError(expired, { onTokenExpired: () => 'signed out' })).toBe('signed out')
    expect(ApiResponseHandler.handleSpecificError(new ApiError({ title: 'Boom' }), {})).toMatchObject({
      success: false,
      error: { code: 'UNKNOWN_ERROR', message: 'Boom', category: 'SERVER', suggestedAction: 'SHOW_ERROR_MESSAGE' },
    })
  })
})
