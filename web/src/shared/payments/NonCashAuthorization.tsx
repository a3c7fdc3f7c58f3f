import { useState, type ReactNode } from 'react'
import { AuthorizationDialog, type Authorization } from './AuthorizationDialog.tsx'

interface Props<Result extends object> {
  required: boolean
  title: string
  message: string
  onConfirm: (result: Result & { authorization?: Authorization }) => void
  children: (submit: (result: Result) => void) => ReactNode
}

// A bank or card result passes a supervisor's credentials first when the outlet asks for it;
// closing the credentials dialog drops the payment.
export function NonCashAuthorization<Result extends object>({ required, title, message, onConfirm, children }: Props<Result>) {
  const [waiting, setWaiting] = useState<Result | null>(null)
  return (
    <>
      {children((result) => {
        if (required) setWaiting(result)
        else onConfirm(result)
      })}
      {waiting !== null ? (
        <AuthorizationDialog
          title={title}
          message={message}
          onAuthorized={(authorization) => {
            setWaiting(null)
            onConfirm({ ...waiting, authorization })
          }}
          onClose={() => {
            setWaiting(null)
          }}
        />
      ) : null}
    </>
  )
}
