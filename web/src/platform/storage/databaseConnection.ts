import { openDB, type IDBPDatabase } from 'idb'
import { DatabaseName, DatabaseVersion } from './storageKeys.ts'
import { upgradeDatabase } from './databaseSchema.ts'

export const OpenTimeoutMs = 15_000
export const OpenTimedOutText = 'IndexedDB initialization timed out. Close other Quillmar tabs and try again.'
export const OpenBlockedText = 'Quillmar storage is blocked by another open tab. Close other Quillmar tabs and try again.'

let connection: IDBPDatabase | null = null
let opening: Promise<IDBPDatabase> | null = null

function forget(db: IDBPDatabase): void {
  if (connection === db) connection = null
}

function open(): Promise<IDBPDatabase> {
  return new Promise<IDBPDatabase>((resolve, reject) => {
    const timer = setTimeout(() => {
      reject(new Error(OpenTimedOutText))
    }, OpenTimeoutMs)
    const finish = (outcome: () => void): void => {
      clearTimeout(timer)
      outcome()
    }
    openDB(DatabaseName, DatabaseVersion, {
      upgrade: (db, oldVersion, _newVersion, transaction) => {
        upgradeDatabase(db, oldVersion, transaction)
      },
      blocked: () => {
        finish(() => {
          reject(new Error(OpenBlockedText))
        })
      },
      // Another page wants a newer version: step aside, the next call opens again.
      blocking: () => {
        if (connection) {
          const db = connection
          forget(db)
          db.close()
        }
      },
      terminated: () => {
        connection = null
      },
    }).then(
      (db) => {
        finish(() => {
          resolve(db)
        })
      },
      (error: unknown) => {
        finish(() => {
          reject(error instanceof Error ? error : new Error(String(error)))
        })
      },
    )
  })
}

// One connection for the page; callers during an opening share it, and a
// failed opening is forgotten so the next call tries again.
export function openDatabase(): Promise<IDBPDatabase> {
  if (connection) return Promise.resolve(connection)
  opening ??= open().then(
    (db) => {
      connection = db
      opening = null
      return db
    },
    (error: unknown) => {
      opening = null
      throw error
    },
  )
  return opening
}

// For tests: drop the connection so the next call opens the database again.
export function closeDatabase(): void {
  connection?.close()
  connection = null
  opening = null
}
