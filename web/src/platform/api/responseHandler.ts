import type { ApiError } from './apiError.ts'
import type { SuggestedAction } from './errorCodes.ts'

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

// What a screen shows of a failed call.
export const ApiResponseHandler = {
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
