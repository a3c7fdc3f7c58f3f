import { describe, expect, it } from 'vitest'
import { ApiError } from './apiError.ts'
import { describeError } from './describeError.ts'

describe('describeError', () => {
  it.each<{ name: string; error: unknown; expected: string }>([
    { name: 'no error', error: null, expected: 'An error occurred. Please try again.' },
    {
      name: 'validation errors joined',
      error: new ApiError({ title: 'Bad', errors: { a: ['Name is required', 'Name is required'], b: 'Code taken' } }),
      expected: 'Name is required Code taken',
    },
    { name: 'an ApiError user message', error: new ApiError({ title: 'Outlet closed', status: 409 }), expected: 'Outlet closed' },
    {
      name: 'a code message when title and detail say nothing',
      error: new ApiError({ title: 'HTTP Error', detail: 'Login failed with status 401', errorCode: 'Quillmar.Auth.TokenExpired' }),
      expected: 'Your session has expired. Please log in again.',
    },
    {
      name: 'the envelope errors of a client error',
      error: new ApiError({ title: 'Operation failed', status: 200 }, { errors: ['Stock too low'], response: { errors: ['Stock too low'] } }),
      expected: 'Stock too low',
    },
    { name: 'a first listed error', error: { errors: ['First', 'Second'] }, expected: 'First' },
    { name: 'a text', error: 'Printer offline', expected: 'Printer offline' },
    { name: 'a plain message', error: new Error('Disk full'), expected: 'Disk full' },
    { name: 'an HTTP status message', error: new Error('HTTP 500 Internal'), expected: 'An error occurred. Please try again.' },
    { name: 'a JSON message', error: new Error('{"a":1}'), expected: 'An error occurred. Please try again.' },
  ])('$name', ({ error, expected }) => {
    expect(describeError(error)).toBe(expected)
  })

  it('uses the caller fallback', () => {
    expect(describeError(undefined, 'Could not save.')).toBe('Could not save.')
  })
})

describe('describeError of a failure of the connection or of the reply', () => {
  const unreachable = 'The business service could not be reached. Please check your connection and try again.'
  const unexpected = 'The business service answered something unexpected. Please try again.'
  const networkProblem = (kind: 'network' | 'malformed', detail: string) => new ApiError({ type: 'about:blank', title: 'Network Error', status: 0, detail }, { kind })
  it.each<{ name: string; error: unknown; expected: string }>([
    { name: 'Chromium: no connection', error: new TypeError('Failed to fetch'), expected: unreachable },
    { name: 'WebKit: no connection', error: new TypeError('Load failed'), expected: unreachable },
    { name: 'a dropped connection', error: new TypeError('network error'), expected: unreachable },
    { name: 'a time-out', error: new DOMException('The operation timed out.', 'TimeoutError'), expected: unreachable },
    { name: 'an HTML page for JSON', error: new SyntaxError(`Unexpected token '<', "<!doctype "... is not valid JSON`), expected: unexpected },
    { name: 'cut-off JSON', error: new SyntaxError('Unexpected end of JSON input'), expected: unexpected },
    { name: 'the reply handler: no connection', error: networkProblem('network', 'Failed to fetch'), expected: unreachable },
    { name: 'the reply handler: unreadable success', error: networkProblem('malformed', 'Unterminated string in JSON at position 40'), expected: unexpected },
    { name: 'the reply handler: a 500 without a body', error: new ApiError({ type: 'about:blank', title: 'HTTP Error', status: 500, detail: 'Get Menu Items failed with status 500' }), expected: unexpected },
    { name: 'the reply handler: a proxy page', error: new ApiError({ type: 'about:blank', title: 'Bad Gateway', status: 502, detail: '<html><body>502</body></html>' }), expected: unexpected },
    { name: 'the client: no connection', error: new ApiError({ title: 'Network error: Unable to connect to server', status: 0 }, { kind: 'network', errors: ['Please check your internet connection'] }), expected: unreachable },
    { name: 'the client: no answer in time', error: new ApiError({ title: 'The request timed out.', status: 0 }, { kind: 'timeout' }), expected: unreachable },
    { name: 'the client: unreadable success', error: new ApiError({ title: 'Failed to parse server response', status: 200 }, { kind: 'malformed', errors: ['Invalid JSON response from server'] }), expected: unexpected },
    { name: 'the service own words stand', error: new ApiError({ status: 503, title: 'Maintenance until 14:00' }), expected: 'Maintenance until 14:00' },
  ])('$name: "$expected"', ({ error, expected }) => {
    expect(describeError(error)).toBe(expected)
  })

  it("gives the screen's own fallback where it names one", () => {
    expect(describeError(new TypeError('Failed to fetch'), 'Failed to load devices.')).toBe('Failed to load devices.')
  })
})

describe('ApiError', () => {
  it.each([
    { name: 'no code', problem: {}, category: 'SERVER', action: 'SHOW_ERROR_MESSAGE', retryable: false },
    { name: 'tenant', problem: { errorCode: 'Quillmar.Tenant.UnregisteredDevice' }, category: 'DEVICE_SETUP', action: 'REDIRECT_TO_DEVICE_SETUP', retryable: false },
    { name: 'expired token', problem: { errorCode: 'Quillmar.Auth.TokenExpired' }, category: 'AUTHENTICATION', action: 'REDIRECT_TO_LOGIN', retryable: false },
    { name: 'forbidden', problem: { errorCode: 'Quillmar.Auth.Forbidden' }, category: 'AUTHORIZATION', action: 'SHOW_ACCESS_DENIED', retryable: false },
    { name: 'outlet', problem: { errorCode: 'Quillmar.Business.OutletNotFound' }, category: 'BUSINESS_DATA', action: 'REFRESH_BUSINESS_DATA', retryable: false },
    { name: 'validation', problem: { errorCode: 'Quillmar.Validation.Failed' }, category: 'VALIDATION', action: 'HIGHLIGHT_FORM_ERRORS', retryable: false },
    { name: 'rate limit', problem: { errorCode: 'Quillmar.RateLimit.Exceeded', status: 429 }, category: 'SERVER', action: 'RETRY_REQUEST', retryable: true },
    { name: 'server failure', problem: { status: 503 }, category: 'SERVER', action: 'RETRY_REQUEST', retryable: true },
  ])('$name', ({ problem, category, action, retryable }) => {
    const error = new ApiError(problem)
    expect([error.category, error.getSuggestedAction(), error.isRetryable]).toEqual([category, action, retryable])
  })

  it.each([
    { name: 'title and detail', problem: { title: 'Sale refused', detail: 'Sale exists' }, expected: 'Sale refused: Sale exists' },
    { name: 'a status title and a detail', problem: { title: 'Conflict', detail: 'Sale exists' }, expected: 'Sale exists' },
    { name: 'detail equal to title', problem: { title: 'Sale exists', detail: 'Sale exists' }, expected: 'Sale exists' },
    { name: 'neither usable', problem: { title: 'HTTP Error', detail: 'X failed with status 500' }, expected: 'An unexpected error occurred.' },
  ])('detailed message: $name', ({ problem, expected }) => {
    expect(new ApiError(problem).getDetailedMessage()).toBe(expected)
  })
})
