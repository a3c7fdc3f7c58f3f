import { useCallback, useEffect, useMemo, useRef, useState, type ReactNode } from 'react'
import { Button } from '../../kit/Button.tsx'
import { ConfirmDialog } from '../../kit/ConfirmDialog.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { AuthService, ClockSkewedEvent, TokenExpiredEvent, type User } from '../../platform/auth/authService.ts'
import type { SkewInfo } from '../../platform/auth/token.ts'
import { AuthContext, type AuthContextValue } from '../../platform/auth/useAuth.ts'
import { LocalStorageKey } from '../../platform/storage/storageKeys.ts'
import { pendingSalesQueue, type PendingSalesQueue, type PendingSalesSummary } from '../pendingSales/pendingSalesQueue.ts'
import { SalesSyncFinished } from './salesSyncFinished.ts'
import { signInNotice, signOutQuestion, type Question } from './signOutQuestions.ts'

const AuthSyncChannel = 'quillmar_auth_sync'
// An unattended question must not keep an idle device signed in.
export const IdleQuestionTimeoutMs = 60_000

interface Asked extends Question {
  answer: (signOut: boolean) => void
}

function openChannel(): BroadcastChannel | null {
  try {
    return new BroadcastChannel(AuthSyncChannel)
  } catch {
    return null
  }
}

function clearDashboardCaches(): void {
  for (const key of Object.keys(localStorage)) {
    if (key === LocalStorageKey.dashboardOverviewCache || key.startsWith('dashboard_detail_')) localStorage.removeItem(key)
  }
}

// The session is read from storage synchronously, so the provider is
// initialised on its first render.
function initialSession(): { user: User | null; skew: SkewInfo | null } {
  try {
    const session = AuthService.validateSession()
    if (session.valid) return { user: session.user, skew: null }
    return { user: null, skew: session.skewInfo ?? null }
  } catch (error) {
    console.error('Error initializing auth:', error)
    return { user: null, skew: null }
  }
}

export function AuthProvider({ children, pendingSales = pendingSalesQueue() }: { children: ReactNode; pendingSales?: PendingSalesQueue }) {
  const [initial] = useState(initialSession)
  const [user, setUser] = useState<User | null>(initial.user)
  const [clockSkewError, setClockSkewError] = useState<SkewInfo | null>(initial.skew)
  const [asked, setAsked] = useState<Asked | null>(null)
  const [notice, setNotice] = useState<Question | null>(null)
  const freshSignIn = useRef(false)
  const signingOut = useRef(false)
  const channel = useRef<BroadcastChannel | null>(null)

  useEffect(() => {
    const onExpired = (): void => {
      console.info('AuthContext: Token expired, logging out user')
      setUser(null)
    }
    const onSkewed = (event: Event): void => {
      console.warn('AuthContext: Clock skew detected, showing warning')
      setUser(null)
      setClockSkewError((event as CustomEvent<SkewInfo>).detail)
    }
    const onStorage = (event: StorageEvent): void => {
      if (event.key !== LocalStorageKey.accessToken) return
      if (!event.newValue) setUser(null)
      else {
        const session = AuthService.validateSession()
        if (session.valid) setUser((current) => current ?? session.user)
      }
    }
    const sync = openChannel()
    channel.current = sync
    if (sync) {
      sync.onmessage = (event: MessageEvent<{ type?: string; user?: User }>) => {
        if (event.data.type === 'LOGIN' && event.data.user) setUser(event.data.user)
        if (event.data.type === 'LOGOUT') setUser(null)
      }
    }
    window.addEventListener(TokenExpiredEvent, onExpired)
    window.addEventListener(ClockSkewedEvent, onSkewed)
    window.addEventListener('storage', onStorage)
    return () => {
      window.removeEventListener(TokenExpiredEvent, onExpired)
      window.removeEventListener(ClockSkewedEvent, onSkewed)
      window.removeEventListener('storage', onStorage)
      sync?.close()
      channel.current = null
    }
  }, [])

  const login = useCallback((signedIn: User) => {
    freshSignIn.current = true
    setClockSkewError(null)
    clearDashboardCaches()
    setUser(signedIn)
    channel.current?.postMessage({ type: 'LOGIN', user: signedIn })
  }, [])

  const ask = useCallback((question: Question, timeoutMs: number | null): Promise<boolean> => {
    return new Promise((resolve) => {
      let timer = 0
      const answer = (signOut: boolean): void => {
        window.clearTimeout(timer)
        setAsked(null)
        resolve(signOut)
      }
      if (timeoutMs !== null) timer = window.setTimeout(answer, timeoutMs, true)
      setAsked({ ...question, answer })
    })
  }, [])

  const logout = useCallback(
    async (options: { idle?: boolean } = {}): Promise<boolean> => {
      if (signingOut.current) return false
      signingOut.current = true
      try {
        let summary: PendingSalesSummary
        try {
          await pendingSales.syncAll()
          summary = await pendingSales.refreshSummary()
        } catch {
          summary = { deviceCount: 0, localUnavailable: true }
        }
        const question = signOutQuestion(summary)
        if (question && !(await ask(question, options.idle ? IdleQuestionTimeoutMs : null))) return false
        try {
          AuthService.logout()
        } catch (error) {
          console.error('Logout error:', error)
        }
        setUser(null)
        channel.current?.postMessage({ type: 'LOGOUT' })
        freshSignIn.current = false
        return true
      } finally {
        signingOut.current = false
      }
    },
    [ask, pendingSales],
  )

  const onSalesSyncFinished = useCallback((summary: PendingSalesSummary) => {
    if (!freshSignIn.current || signingOut.current) return
    freshSignIn.current = false
    setNotice(signInNotice(summary))
  }, [])

  const value = useMemo<AuthContextValue>(() => {
    const hasRole = (role: number | string): boolean => AuthService.hasRole(user, role)
    const isAdmin = (): boolean => {
      const name = (user?.username ?? '').toLowerCase()
      return hasRole('admin') || name === 'admin' || name === 'host'
    }
    return {
      user,
      isLoading: false,
      isInitialized: true,
      isLoggedIn: user !== null,
      clockSkewError,
      setClockSkewError,
      hasAccess: () => AuthService.hasAccess(user),
      hasRole,
      isAdmin,
      isManager: () => hasRole('manager') || isAdmin(),
      login,
      logout,
    }
  }, [user, clockSkewError, login, logout])

  return (
    <AuthContext.Provider value={value}>
      <SalesSyncFinished.Provider value={onSalesSyncFinished}>{children}</SalesSyncFinished.Provider>
      <ConfirmDialog
        open={asked !== null}
        title={asked?.title}
        message={asked?.message}
        cancelLabel="Stay signed in"
        confirmLabel="Log out anyway"
        onClose={() => asked?.answer(false)}
        onConfirm={() => asked?.answer(true)}
      />
      <Modal
        open={notice !== null}
        title={notice?.title}
        onClose={() => {
          setNotice(null)
        }}
        footer={
          <Button
            variant="primary"
            onClick={() => {
              setNotice(null)
            }}
          >
            Continue
          </Button>
        }
      >
        <p>{notice?.message}</p>
      </Modal>
    </AuthContext.Provider>
  )
}
