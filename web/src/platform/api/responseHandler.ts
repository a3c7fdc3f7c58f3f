import { ApiError, type ProblemDetails } from './apiError.ts'
import { ErrorCodes, type SuggestedAction } from './errorCodes.ts'

export const SetupRestartEvent = 'setup:restart'

async function problemOf(response: Response, label: string): Promise<ProblemDetails> {
  let text: string
  try {
    text = await response.text()
  } catch (error) {
    console.error('Failed to read error response:', error)
    return {
      type: 'about:blank',
      title: 'Response Read Error',
      status: response.status,
      detail: `Failed to read error response from ${label}`,
      instance: response.url,
    }
  }
  try {
    return JSON.parse(text) as ProblemDetails
  } catch {
    return {
      type: 'about:blank',
      title: response.statusText || 'HTTP Error',
      status: response.status,
      detail: text === '' ? `${label} failed with status ${String(response.status)}` : text,
      instance: response.url,
    }
  }
}

function restartSetupWhenNeeded(error: ApiError): void {
  const level = error.errorCode ? (ErrorCodes[error.errorCode] as { resets?: string } | undefined)?.resets : undefined
  if (!level) return
  console.warn('Tenant gate error detected:', { errorCode: error.errorCode, status: error.status, recoveryLevel: level })
  console.warn(`Dispatching setup:restart (level=${level})`)
  window.dispatchEvent(
    new CustomEvent(SetupRestartEvent, {
      detail: { level, reason: error.getUserMessage(), errorCode: error.errorCode, title: error.title },
    }),
  )
}

async function handle(response: Response, label: string): Promise<unknown> {
  if (response.ok) {
    if (!(response.headers.get('Content-Type') ?? '').includes('application/json')) return response.text()
    const body = (await response.json()) as { data?: unknown } | null
    return body?.data ? body.data : body
  }
  const error = new ApiError(await problemOf(response, label), response)
  console.error(`API Error [${label}]:`, {
    errorCode: error.errorCode,
    status: error.status,
    title: error.title,
    detail: error.detail,
    traceId: error.traceId,
    category: error.category,
    isRetryable: error.isRetryable,
  })
  restartSetupWhenNeeded(error)
  throw error
}

export interface ErrorResult {
  success: false
  error: {
    code: string
    message: string
    title?: string
    detail?: string
    detailedMessage: string
    status?: number
    category: string
    suggestedAction: SuggestedAction
    isRetryable: boolean
    traceId?: string
  }
}

type SpecificHandlers = Partial<
  Record<'onDeviceNotRegistered' | 'onTokenExpired' | 'onUnauthorized' | 'onBusinessNotFound', (error: ApiError) => unknown>
>

const HandlerOfCode: Readonly<Record<string, keyof SpecificHandlers>> = {
  'Quillmar.Tenant.UnregisteredDevice': 'onDeviceNotRegistered',
  'Quillmar.Auth.TokenExpired': 'onTokenExpired',
  'Quillmar.Auth.Unauthorized': 'onUnauthorized',
  'Quillmar.Business.NotFound': 'onBusinessNotFound',
}

export const ApiResponseHandler = {
  async handleResponse(response: Response, label = 'API request'): Promise<unknown> {
    try {
      return await handle(response, label)
    } catch (error) {
      if (error instanceof ApiError) throw error
      console.error(`Network/Parse Error [${label}]:`, error)
      const network = new ApiError({
        type: 'about:blank',
        title: 'Network Error',
        status: 0,
        detail: (error instanceof Error && error.message) || `Network error occurred during ${label}`,
        instance: response.url || 'unknown',
      })
      network.category = 'NETWORK'
      network.isRetryable = true
      throw network
    }
  },

  createErrorResponse(error: ApiError): ErrorResult {
    return {
      success: false,
      error: {
        code: error.errorCode ?? 'UNKNOWN_ERROR',
        message: error.getUserMessage(),
        title: error.title,
        detail: error.detail,
        detailedMessage: error.getDetailedMessage(),
        status: error.status,
        category: error.category,
        suggestedAction: error.getSuggestedAction(),
        isRetryable: error.isRetryable,
        traceId: error.traceId,
      },
    }
  },

  handleSpecificError(error: ApiError, handlers: SpecificHandlers): unknown {
    const name = error.errorCode ? HandlerOfCode[error.errorCode] : undefined
    const handler = name ? handlers[name] : undefined
    return handler ? handler(error) : ApiResponseHandler.createErrorResponse(error)
  },
} as const
