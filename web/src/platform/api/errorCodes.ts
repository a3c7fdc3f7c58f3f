export type ErrorCategory =
  | 'DEVICE_SETUP'
  | 'AUTHENTICATION'
  | 'AUTHORIZATION'
  | 'BUSINESS_DATA'
  | 'VALIDATION'
  | 'SERVER'
  | 'NETWORK'

export type SuggestedAction =
  | 'REDIRECT_TO_DEVICE_SETUP'
  | 'REDIRECT_TO_LOGIN'
  | 'SHOW_ACCESS_DENIED'
  | 'REFRESH_BUSINESS_DATA'
  | 'HIGHLIGHT_FORM_ERRORS'
  | 'RETRY_REQUEST'
  | 'SHOW_ERROR_MESSAGE'

export type SetupResetLevel = 'business' | 'outlet' | 'device'

interface ErrorCodeEntry {
  message: string
  resets?: SetupResetLevel
}

// The business service's error codes: the page's text for each and the set-up
// level that four of them reset.
export const ErrorCodes: Readonly<Record<string, ErrorCodeEntry>> = {
  'Quillmar.Tenant.MissingDeviceId': { message: 'Device identification is missing. Please restart the application.' },
  'Quillmar.Tenant.MissingDeploymentType': { message: 'Deployment type is missing. Please check your configuration.' },
  'Quillmar.Tenant.InvalidDeploymentType': { message: 'Invalid deployment configuration. Please contact support.' },
  'Quillmar.Tenant.MissingBusinessOrOutletId': {
    message: 'Business or outlet information is missing. Please complete device setup.',
  },
  'Quillmar.Tenant.InvalidTenantId': {
    message: 'Invalid business configuration. Please contact Quillmar Support.',
    resets: 'business',
  },
  'Quillmar.Tenant.UnrecognizedOutlet': {
    message: 'This outlet is not authorized. Please contact Quillmar Support.',
    resets: 'outlet',
  },
  'Quillmar.Tenant.UnregisteredDevice': {
    message: 'This device is not registered. Please contact your administrator.',
    resets: 'device',
  },
  'Quillmar.Tenant.MissingConnectionDetails': {
    message: 'Database connection details are missing. Please contact Quillmar Support.',
    resets: 'business',
  },
  'Quillmar.Tenant.InvalidTenant': { message: 'Invalid tenant configuration. Please check your subdomain and try again.' },
  'Quillmar.Tenant.DeviceAlreadyRegistered': { message: 'This device is already registered to another outlet.' },
  'Quillmar.Auth.InvalidCredentials': {
    message: 'Invalid username or password. Please check your credentials and try again.',
  },
  'Quillmar.Auth.TokenExpired': { message: 'Your session has expired. Please log in again.' },
  'Quillmar.Auth.Unauthorized': { message: 'You are not authorized to access this resource. Please log in.' },
  'Quillmar.Auth.Forbidden': { message: 'You do not have permission to perform this action.' },
  'Quillmar.Business.NotFound': { message: 'Business information not found. Please contact support.' },
  'Quillmar.Business.OutletNotFound': { message: 'The selected outlet was not found. Please select a valid outlet.' },
  'Quillmar.Business.InvalidOutlet': { message: 'Invalid outlet selection. Please choose a valid outlet.' },
  'Quillmar.Validation.Failed': { message: 'Please check your input and try again.' },
  'Quillmar.Server.InternalError': { message: 'A server error occurred. Please try again later.' },
  'Quillmar.RateLimit.Exceeded': { message: 'Too many requests. Please wait a moment and try again.' },
}

export const RateLimitExceeded = 'Quillmar.RateLimit.Exceeded'

export function categoryOf(errorCode: string | undefined): ErrorCategory {
  if (!errorCode) return 'SERVER'
  const has = (word: string): boolean => errorCode.includes(word)
  if (has('Tenant') || has('Device')) return 'DEVICE_SETUP'
  if (has('Auth') && (has('InvalidCredentials') || has('TokenExpired'))) return 'AUTHENTICATION'
  if (has('Auth') && (has('Unauthorized') || has('Forbidden'))) return 'AUTHORIZATION'
  if (has('Business') || has('Outlet')) return 'BUSINESS_DATA'
  if (has('Validation')) return 'VALIDATION'
  return 'SERVER'
}

const ActionOfCategory: Readonly<Record<ErrorCategory, SuggestedAction>> = {
  DEVICE_SETUP: 'REDIRECT_TO_DEVICE_SETUP',
  AUTHENTICATION: 'REDIRECT_TO_LOGIN',
  AUTHORIZATION: 'SHOW_ACCESS_DENIED',
  BUSINESS_DATA: 'REFRESH_BUSINESS_DATA',
  VALIDATION: 'HIGHLIGHT_FORM_ERRORS',
  SERVER: 'SHOW_ERROR_MESSAGE',
  NETWORK: 'SHOW_ERROR_MESSAGE',
}

export function suggestedActionOf(category: ErrorCategory, isRetryable: boolean): SuggestedAction {
  if (category === 'SERVER' && isRetryable) return 'RETRY_REQUEST'
  return ActionOfCategory[category]
}
